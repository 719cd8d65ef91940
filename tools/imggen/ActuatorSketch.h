#pragma once

#include "SketchKit.h"

#include <QPainter>
#include <QPicture>
#include <QPointF>

// Side view of an actuator, built from a short description of its look.
namespace sketch {

enum class Kind { Rod, GuideRod, Slider, Table, Rodless, Belt };
enum class MotorPlace { Inline, Parallel };
enum class MotorStyle { Stepper, AcServo };

struct Look
{
    Kind kind = Kind::Rod;
    MotorPlace place = MotorPlace::Inline;
    MotorStyle motor = MotorStyle::Stepper;
    double length = 1.0;       // body length relative to the kind's usual length
    double size = 1.0;         // cross-section relative to the usual one
    bool lowProfile = false;
    bool highRigidity = false; // heavier guide: rollers, a second rail
    bool wide = false;         // larger table with slots
    bool cover = false;        // dust cover strip over the stroke
    bool cable = true;
};

// Points of a drawn actuator in its own frame: the body's base runs along y = 0 from x = 0
// to x = bodyLength, the output moves towards +x, y grows downwards as on screen.
struct Anchors
{
    QPointF output;   // tip of the rod or front of the moving part, on its axis
    QPointF seat;     // middle of the surface a load sits on
    double bodyLength = 0;
    double bodyHeight = 0;
};

// Draws the side view of an actuator and returns its anchors.
Anchors drawActuator(QPainter &p, const Look &look);
// Records drawActuator into a picture, so that a scene can fit and turn it.
QPicture recordActuator(const Look &look, Anchors *anchors);

} // namespace sketch
