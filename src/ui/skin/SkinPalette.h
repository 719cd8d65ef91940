#pragma once

#include <QColor>

// The program's colours, shared by the skinned controls and the picture generator so that
// frames, buttons and drawings read as one product: a dark slate chrome, steel-blue accents,
// light paper surfaces.
namespace ui::palette {

inline QColor slate900() { return QColor(0x1b, 0x23, 0x2c); }
inline QColor slate800() { return QColor(0x24, 0x2e, 0x3a); }
inline QColor slate700() { return QColor(0x33, 0x3f, 0x4e); }
inline QColor slate600() { return QColor(0x4a, 0x58, 0x68); }
inline QColor slate400() { return QColor(0x7d, 0x8a, 0x99); }
inline QColor slate200() { return QColor(0xc4, 0xcd, 0xd7); }
inline QColor slate100() { return QColor(0xe3, 0xe8, 0xee); }

inline QColor steel700() { return QColor(0x23, 0x4e, 0x7a); }
inline QColor steel600() { return QColor(0x2f, 0x62, 0x96); }
inline QColor steel500() { return QColor(0x3c, 0x78, 0xb4); }
inline QColor steel400() { return QColor(0x5a, 0x93, 0xcc); }
inline QColor steel300() { return QColor(0x8d, 0xb6, 0xe0); }
inline QColor steel100() { return QColor(0xdc, 0xe8, 0xf5); }
inline QColor steel050() { return QColor(0xee, 0xf4, 0xfb); }

inline QColor paper() { return QColor(0xf4, 0xf6, 0xf9); }
inline QColor white() { return QColor(0xff, 0xff, 0xff); }
inline QColor ink() { return QColor(0x1b, 0x23, 0x2c); }

inline QColor alert() { return QColor(0xc8, 0x46, 0x3c); }
inline QColor alertDark() { return QColor(0x9e, 0x33, 0x2b); }
inline QColor amber() { return QColor(0xe0, 0x9a, 0x2f); }
inline QColor signalGreen() { return QColor(0x3f, 0x9b, 0x62); }

// Machined aluminium of the product drawings.
inline QColor metalLight() { return QColor(0xe4, 0xe9, 0xef); }
inline QColor metal() { return QColor(0xc6, 0xcf, 0xd9); }
inline QColor metalDark() { return QColor(0x98, 0xa5, 0xb3); }

} // namespace ui::palette
