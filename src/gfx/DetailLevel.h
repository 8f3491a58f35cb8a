#pragma once
// The running graphics detail setting 0..2 that menus, fish and effects read.
extern int detailLevel;
