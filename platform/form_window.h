#pragma once
// The on-screen window of a form: a view of its scene at the client size.
#include <QGraphicsView>

namespace platform {

class TForm;

class FormWindow final : public QGraphicsView {
public:
    FormWindow(TForm& form, QGraphicsScene* scene);

protected:
    bool event(QEvent* event) override;

private:
    TForm& form_;
};

}  // namespace platform
