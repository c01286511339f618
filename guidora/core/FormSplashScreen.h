#pragma once
// The window shown while the program starts: the version and the data-rights notice.
#include <QWidget>

class QLabel;

class FormSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit FormSplashScreen(QWidget* parent = nullptr);

    void Form_Load();

    QLabel* LabelVersion1;
    QLabel* LabelVersion2;
    QLabel* LabelSplashtext1;
    QLabel* LabelSplashtext2;

    // The notice that the listings belong to their publisher.
    static QString Datenrechtehinweis();
    // Reads the picture on a worker, for the next window made; it is read where it is
    // needed when no thread is to spare.
    static void BildVorlesen();
};
