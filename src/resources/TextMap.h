#pragma once
// CGTextMap<T*>: the table of loaded things by name (textures, meshes, models,
// effects, waves, archive entries). Keys are ordered byte by byte, case
// sensitive; the map owns its values and deletes them when they leave it.
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

template <typename T>
class CGTextMap;

template <typename T>
class CGTextMap<T*> {
public:
    using Entries = std::map<std::string, T*, std::less<>>;
    using const_iterator = typename Entries::const_iterator;

    CGTextMap() = default;
    CGTextMap(const CGTextMap&) = delete;
    CGTextMap& operator=(const CGTextMap&) = delete;
    virtual ~CGTextMap() { Clear(); }

    // The value stored under exactly this name, or null.
    T* Find(std::string_view name) const
    {
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : found->second;
    }

    // Stores the value under the name. A different value already stored
    // there is not deleted, because objects made earlier may still point at
    // it; the map keeps it until the map is emptied, so it is not lost either.
    void Set(std::string_view name, T* value)
    {
        Forget(value);
        auto found = entries.find(name);
        if (found == entries.end()) {
            entries.emplace(std::string(name), value);
            return;
        }
        if (found->second && found->second != value)
            displaced.push_back(found->second);
        found->second = value;
    }

    // Erases the name and deletes its value; absent names are ignored.
    void Remove(std::string_view name)
    {
        const auto found = entries.find(name);
        if (found == entries.end())
            return;
        T* value = found->second;
        entries.erase(found);
        delete value;
    }

    // Deletes every value and empties the map.
    void Clear()
    {
        Entries old;
        old.swap(entries);
        std::vector<T*> oldDisplaced;
        oldDisplaced.swap(displaced);
        for (auto& [name, value] : old)
            delete value;
        for (T* value : oldDisplaced)
            delete value;
    }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    // Iteration in key order, as pairs of name and value.
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    // A value stored again after being displaced is owned by its key once more.
    void Forget(T* value)
    {
        if (value)
            displaced.erase(std::remove(displaced.begin(), displaced.end(), value), displaced.end());
    }

    Entries entries;
    std::vector<T*> displaced;
};
