#pragma once
// Finds out which OpenGL version this machine can give the game, by making
// a throw-away hidden window and context. False when no context can be made.
bool QueryOpenGLVersion(int* major, int* minor);
