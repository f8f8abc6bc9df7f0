// The PDF file a Print command proposes: the chart's name, in the folder
// printed to last, never a fixed "print.pdf".

#include <QtTest>

#include "base/ui/print_file_name.h"

class PrintFileNameTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the last printed file (empty before any print), the chart name and the
    // expected proposal.
    void proposedFile_data() {
        QTest::addColumn<QString>("lastFile");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("first print: the fallback folder") << ""
                                                          << "Jean Dupont"
                                                          << "/home/u/Jean Dupont.pdf";
        QTest::newRow("the folder printed to last") << "/data/charts/Old.pdf"
                                                    << "Meera"
                                                    << "/data/charts/Meera.pdf";
        // Slash, backslash and tab each become an underscore, and the result goes in the folder of
        // the last file.
        QTest::newRow("separators and controls made safe") << "/data/x.pdf"
                                                           << "A/B\\C\tD"
                                                           << "/data/A_B_C_D.pdf";
        // A name of only spaces counts as no name, so "Untitled" is proposed in the fallback
        // folder.
        QTest::newRow("no name") << ""
                                 << "  "
                                 << "/home/u/Untitled.pdf";
    }
    void proposedFile() {
        QFETCH(QString, lastFile);
        QFETCH(QString, chart);
        QFETCH(QString, proposed);
        // "/home/u" is the fallback folder on every row; the first and last rows show it is used
        // only when lastFile is empty.
        QCOMPARE(vantaro::ProposedPrintFile(lastFile, QStringLiteral("/home/u"), chart), proposed);
    }
};

QTEST_GUILESS_MAIN(PrintFileNameTest)
#include "print_file_name_test.moc"
