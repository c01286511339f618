// A stand-in TV application for the X11 recording test: a window that writes each key it
// receives and each activation as one line to the file named by its argument.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

class Fenster : public QWidget {
public:
    explicit Fenster(const QString& pfad) : m_datei(pfad)
    {
        m_datei.open(QIODevice::WriteOnly | QIODevice::Append);
        setWindowTitle(QStringLiteral("Testfernsehen"));
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta:
            return;
        default:
            Zeile(QKeySequence(e->keyCombination()).toString());
        }
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            Zeile(QStringLiteral("aktiviert"));
        return QWidget::event(e);
    }

private:
    void Zeile(const QString& s)
    {
        m_datei.write(s.toUtf8() + '\n');
        m_datei.flush();
    }
    QFile m_datei;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Fenster f(QString::fromLocal8Bit(argv[1]));
    f.setGeometry(0, 0, 640, 480);
    f.show();
    // Never outlives a test that failed to end it.
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
