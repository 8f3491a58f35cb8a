#!/bin/sh
# Installs the demo edition into a new folder: the game program (as
# "floebound"), the game's data folders, "par.lv" with the language of the
# uninstaller's texts, the uninstaller as "Uninstall.exe", a desktop entry and
# two menu entries. The data may only hold the folders the game reads:
# Textures, Sound, Particles, OBX, ObjectsInfo and Board (with Board/0,
# Board/1, Board/2), plain files only. Plain files at the top of the data
# folder are copied too, except names the installation writes itself and the
# players' save files.
#
# Beside the uninstaller goes "Uninstall.manifest", the record of every folder
# and file installed, files with their size and SHA-256. The uninstaller
# removes what it lists and nothing else, and refuses to run without it. Its
# lines: "Floebound Demo install manifest 1", then "D PATH" for a folder and
# "F SIZE SHA256 PATH" for a file (PATH relative to the game folder), then
# "end N" with the number of entries.
#
# Language numbers: 0 Czech, 2 English, 4 Polish, 5 Hungarian, 6 Slovak.
set -eu

usage() {
    echo "usage: $0 --program FILE --data FOLDER --uninstaller FILE [--language N] TARGET" >&2
    echo "TARGET is a new folder in an existing one." >&2
    exit 2
}

fail() {
    echo "$0: $*" >&2
    exit 1
}

program='' data='' uninstaller='' language=2 target=''
while [ $# -gt 0 ]; do
    case $1 in
        --program) [ $# -ge 2 ] || usage; program=$2; shift 2 ;;
        --data) [ $# -ge 2 ] || usage; data=$2; shift 2 ;;
        --uninstaller) [ $# -ge 2 ] || usage; uninstaller=$2; shift 2 ;;
        --language) [ $# -ge 2 ] || usage; language=$2; shift 2 ;;
        --) shift; [ $# -eq 1 ] || usage; target=$1; shift ;;
        -*) usage ;;
        *) [ -z "$target" ] || usage; target=$1; shift ;;
    esac
done
[ -n "$program" ] && [ -n "$data" ] && [ -n "$uninstaller" ] && [ -n "$target" ] || usage

case $language in
    [0-6]) ;;
    *) fail "the language number must be 0 to 6, not '$language'" ;;
esac
[ -f "$program" ] || fail "no game program at '$program'"
[ -f "$uninstaller" ] || fail "no uninstaller at '$uninstaller'"
[ -d "$data" ] || fail "no data folder at '$data'"
newline='
'
case $target in
    *"$newline"*) fail "the target folder's name may not hold a line break" ;;
esac
if [ -e "$target" ] || [ -L "$target" ]; then
    fail "'$target' already exists; choose a new folder"
fi

# Only the game's own folders and plain files, named so that one line of the
# manifest can hold each.
unexpected=$(cd "$data" && find . -mindepth 1 \( -name "*$newline*" -print \) -o \( -type d ! -path ./Textures \
    ! -path ./Sound ! -path ./Particles ! -path ./OBX ! -path ./ObjectsInfo ! -path ./Board ! -path ./Board/0 \
    ! -path ./Board/1 ! -path ./Board/2 -print \) -o \( ! -type d ! -type f -print \) | head -n 1)
[ -z "$unexpected" ] || fail "the data folder holds '$unexpected', which is not part of the game's data"

# The folders where desktops look for entries, found as the uninstaller finds them.
home=${HOME:?HOME is not set}
config=${XDG_CONFIG_HOME:-}
case $config in /*) ;; *) config=$home/.config ;; esac
desktop=$home/Desktop
if [ -f "$config/user-dirs.dirs" ]; then
    setting=$(sed -n 's/^[[:space:]]*XDG_DESKTOP_DIR[[:space:]]*=[[:space:]]*"\(.*\)"[[:space:]]*$/\1/p' \
        "$config/user-dirs.dirs" | tail -n 1 | sed 's/\\\(.\)/\1/g')
    case $setting in
        '$HOME'|'$HOME'/*) desktop=$home${setting#'$HOME'} ;;
        /*) desktop=$setting ;;
    esac
fi
programs=${XDG_DATA_HOME:-}
case $programs in /*) programs=$programs/applications ;; *) programs=$home/.local/share/applications ;; esac
menu="$programs/Floebound Demo"

# A failed installation takes back what it made: the new folder and the
# entries written so far.
installed='' madeFolder='' written=''
cleanup() {
    [ -z "$installed" ] || return 0
    [ -z "$madeFolder" ] || rm -rf -- "$target"
    case $written in *desktop*) rm -f -- "$desktop/Floebound Demo.desktop" ;; esac
    case $written in *start*) rm -f -- "$menu/Start.desktop" ;; esac
    case $written in *uninstall*) rm -f -- "$menu/Uninstall.desktop" ;; esac
    rmdir -- "$menu" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

mkdir -- "$target"
madeFolder=yes
target=$(cd -- "$target" && pwd -P)

for folder in Textures Sound Particles OBX ObjectsInfo Board; do
    if [ -d "$data/$folder" ]; then
        cp -R -- "$data/$folder" "$target/$folder"
    fi
done
find "$data" -mindepth 1 -maxdepth 1 -type f ! -iname uninstall.exe ! -iname uninstall.manifest \
    ! -name par.lv ! -name floebound ! -name gu.gam ! -name hs.ils ! -name gmstp.il2 -exec cp -- {} "$target/" \;
cp -- "$program" "$target/floebound"
cp -- "$uninstaller" "$target/Uninstall.exe"
chmod 755 "$target/floebound" "$target/Uninstall.exe"
# A little-endian 32-bit number.
printf "\\00${language}\\000\\000\\000" > "$target/par.lv"

# One manifest line for each folder and file installed, sorted so that a folder
# comes before what it holds. The uninstaller and the manifest are not listed:
# the uninstaller's clean-up script removes those two.
manifest_entries() {
    cd -- "$target" || exit 1
    find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | while IFS= read -r path; do
        case $path in Uninstall.exe|Uninstall.manifest) continue ;; esac
        if [ -d "$path" ]; then
            printf 'D %s\n' "$path"
        else
            size=$(wc -c < "$path") || exit 1
            hash=$(sha256sum < "$path") || exit 1
            printf 'F %s %s %s\n' "$size" "${hash%% *}" "$path"
        fi
    done
}
entries=$(manifest_entries)
{
    echo 'Floebound Demo install manifest 1'
    printf '%s\n' "$entries"
    echo "end $(printf '%s\n' "$entries" | wc -l)"
} > "$target/Uninstall.manifest"

# A desktop entry value: backslashes are escaped.
entry_value() {
    printf '%s' "$1" | sed 's/\\/\\\\/g'
}

# One argument of an Exec line: double-quoted with " ` $ \ escaped, and %
# doubled so that it is not taken for a field code.
exec_argument() {
    entry_value "\"$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')\""
}

# write_entry FILE NAME PROGRAM. printf, not echo: some shells' echo would
# undo the backslash escapes.
write_entry() {
    printf '%s\n' '[Desktop Entry]' 'Type=Application' "Name=$2" "Exec=$(exec_argument "$3")" \
        "Path=$(entry_value "$target")" 'Terminal=false' 'Categories=Game;' > "$1"
    chmod 755 "$1"
}

if [ -d "$desktop" ]; then
    written="$written desktop"
    write_entry "$desktop/Floebound Demo.desktop" 'Floebound Demo' "$target/floebound"
else
    echo "$0: no desktop folder at '$desktop'; no desktop entry made" >&2
fi
mkdir -p -- "$menu"
written="$written start"
write_entry "$menu/Start.desktop" 'Floebound Demo' "$target/floebound"
written="$written uninstall"
write_entry "$menu/Uninstall.desktop" 'Uninstall Floebound Demo' "$target/Uninstall.exe"

installed=yes
echo "Floebound Demo installed in $target"
