#pragma once
// A panel in the Windows sense: a plain area in its parent's colour, framed
// by an outer and an inner bevel, each one pixel wide, raised (light at the
// top and left, shadow at the bottom and right) or lowered (the other way
// round). Its children are placed from its top-left corner, bevels included.

#include <QWidget>

namespace windrake::qt {

enum class Bevel { Raised, Lowered };

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(Bevel outer, Bevel inner, QWidget* parent);

    Bevel Outer() const { return outer_; }
    Bevel Inner() const { return inner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace windrake::qt
