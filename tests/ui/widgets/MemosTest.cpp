// The two memos: the external bar against the visible lines, the context menu's enabling, the
// line, character and paste limits with their messages, and the bars that stay visible.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <map>

#include "core/base/ApplicationPlateforme.h"
#include "ui/widgets/QVSkinMemo.h"
#include "ui/widgets/QVSkinMemoScrollBars.h"

namespace qv {
namespace {

// Joins the lines with separators only between them, so the text has exactly N lines: Lignes(6)
// holds five line feeds and no empty seventh line.
String Lignes(int N) {
  String T;
  for (int I = 1; I <= N; ++I) T += (I > 1 ? u"\n" : u"") + String(u"ligne");
  return T;
}

// The enabled items of a menu, by caption.
std::map<QString, bool> Elements(QMenu* AMenu) {
  // Separators are left out because they have no caption to serve as a key. Since the callers
  // compare the whole map, an unexpected extra item fails the test as well as a wrong state.
  std::map<QString, bool> R;
  for (QAction* A : AMenu->actions())
    if (!A->isSeparator()) R[A->text()] = A->isEnabled();
  return R;
}

// What the application's message operation receives.
struct Messages {
  // Installs a recorder in place of the current message handler and keeps the handler it replaced,
  // which the destructor puts back. The lambda holds this, so the object must stay where it was
  // built while it is installed.
  Messages() {
    FAncien = DefinirAfficheurMessages([this](const String&, const String& M, TypeGenreMessage) { Recus.push_back(M); });
  }
  ~Messages() { DefinirAfficheurMessages(FAncien); }
  std::vector<String> Recus;
  TAfficheurMessages FAncien;
};

TEST(SkinMemo, BarreSelonLesLignesVisibles) {
  QWidget Parent;
  auto* M = new TQVSkinMemo(&Parent);
  auto* B = new TQVbsSkinScrollBar(&Parent);
  // A range and value other than zero, so that the two zeros expected below prove that attaching
  // the bar resets it.
  B->setRange(0, 50);
  B->setValue(20);
  M->SetVScrollBar(B);
  EXPECT_EQ(B->maximum(), 0);
  EXPECT_EQ(B->value(), 0);
  // The height is five times the font's own line height, so the count holds whatever font the
  // platform supplies.
  M->resize(200, 5 * M->fontMetrics().boundingRect(QStringLiteral("Wq")).height());
  Parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  // The cases below rest on this count: five lines just fit and hide the bar, a sixth shows it.
  // The page step is then 5 + 1 and the maximum is the number of lines, 6.
  ASSERT_EQ(LignesVisibles(M), 5);
  M->setPlainText(QString::fromStdU16String(Lignes(5)));
  EXPECT_TRUE(B->isHidden());
  M->setPlainText(QString::fromStdU16String(Lignes(6)));
  EXPECT_FALSE(B->isHidden());
  EXPECT_EQ(B->pageStep(), 6);
  EXPECT_EQ(B->maximum(), 6);
}

TEST(SkinMemo, MenuContextuel) {
  // With text on the clipboard, the state of Coller depends on the read-only flag alone.
  QApplication::clipboard()->setText(QStringLiteral("presse-papier"));
  struct TCas {
    bool LectureSeule;
    QString Texte;
    int DebutSelection, FinSelection;
    std::map<QString, bool> Attendu;
  };
  const QString Tout = QString::fromUtf8("Sélectionner tout");
  // Annuler is disabled throughout, since setPlainText clears the undo history. Select all is
  // disabled when the selection already covers the text (0 to 6 of six characters) or when there
  // is no text.
  for (const TCas& C :
       {TCas{true, QStringLiteral("abcdef"), 1, 3,
             {{"Annuler", false}, {"Couper", false}, {"Copier", true}, {"Coller", false}, {"Supprimer", false}, {Tout, true}}},
        TCas{false, QStringLiteral("abcdef"), 1, 3,
             {{"Annuler", false}, {"Couper", true}, {"Copier", true}, {"Coller", true}, {"Supprimer", true}, {Tout, true}}},
        TCas{false, QStringLiteral("abcdef"), 0, 6,
             {{"Annuler", false}, {"Couper", true}, {"Copier", true}, {"Coller", true}, {"Supprimer", true}, {Tout, false}}},
        TCas{false, QString(), 0, 0,
             {{"Annuler", false}, {"Couper", false}, {"Copier", false}, {"Coller", true}, {"Supprimer", false}, {Tout, false}}}}) {
    TQVSkinMemo M;
    M.setPlainText(C.Texte);
    M.setReadOnly(C.LectureSeule);
    QTextCursor Curseur = M.textCursor();
    // The first call moves anchor and position together, the second moves the position alone and
    // so makes the selection. The cursor is a copy and acts on the memo only once it is set back.
    Curseur.setPosition(C.DebutSelection);
    Curseur.setPosition(C.FinSelection, QTextCursor::KeepAnchor);
    M.setTextCursor(Curseur);
    EXPECT_EQ(Elements(ConstruireMenuMemo(&M).get()), C.Attendu) << C.Texte.toStdString() << " " << C.FinSelection;
  }
}

// The memo with its limits, its caret at (line, column).
struct MemoLimite : testing::Test {
  MemoLimite() { P.resize(300, 200); }
  // Line and column count from 0, and the line must exist in the text just set. The column is
  // added to the position of the line's first character in the document.
  void Placer(const String& ATexte, int ALigne, int AColonne) {
    P.SetTexte(ATexte);
    QTextCursor C(P.Memo()->document()->findBlockByNumber(ALigne));
    C.setPosition(C.position() + AColonne);
    P.Memo()->setTextCursor(C);
  }
  TQVSkinMemoScrollBars P;
  Messages Recus;
};

TEST_F(MemoLimite, NombreDeLignes) {
  P.Memo()->NombreMaxLignes = 3;
  // On the last allowed line, Enter is refused with a message and the caret goes from column 2 to
  // the end of the line.
  Placer(u"un\ndeux\ntrois", 2, 2);
  QTest::keyClick(P.Memo(), Qt::Key_Return);
  EXPECT_EQ(P.Memo()->document()->blockCount(), 3);
  // Stops the test here if nothing was recorded, since the next check reads the first element.
  ASSERT_EQ(Recus.Recus.size(), 1u);
  EXPECT_EQ(Recus.Recus[0], u"3 lignes maximum.");
  EXPECT_EQ(P.Memo()->ColonneCurseur(), 5);  // the end of its line
  // On an earlier line of the full text, Enter adds nothing and moves to the start of the next
  // line, without a second message.
  Placer(u"un\ndeux\ntrois", 0, 1);
  QTest::keyClick(P.Memo(), Qt::Key_Return);
  EXPECT_EQ(P.Texte(), u"un\ndeux\ntrois");
  EXPECT_EQ(P.Memo()->LigneCurseur(), 1);
  EXPECT_EQ(P.Memo()->ColonneCurseur(), 0);
  EXPECT_EQ(Recus.Recus.size(), 1u);
}

TEST_F(MemoLimite, CaracteresParLigne) {
  P.Memo()->NombreMaxCaracteresParLigne = 10;
  struct TCas {
    String Texte;
    int Ligne, Colonne;
    Qt::Key Touche;
    String Attendu;
  };
  // Typing may fill a line to 10 but not pass it. Joining two lines counts their sum: 6 + 6 = 12
  // is refused, by Backspace as by Delete, while 4 + 6 = 10 is accepted.
  for (const TCas& C : {TCas{u"abcdefghij", 0, 10, Qt::Key_X, u"abcdefghij"},
                        TCas{u"abcdefghi", 0, 9, Qt::Key_X, u"abcdefghix"},
                        TCas{u"abcdef\nghijkl", 1, 0, Qt::Key_Backspace, u"abcdef\nghijkl"},
                        TCas{u"abcd\nghijkl", 1, 0, Qt::Key_Backspace, u"abcdghijkl"},
                        TCas{u"abcdef\nghijkl", 0, 6, Qt::Key_Delete, u"abcdef\nghijkl"}}) {
    Placer(C.Texte, C.Ligne, C.Colonne);
    QTest::keyClick(P.Memo(), C.Touche);
    EXPECT_EQ(P.Texte(), C.Attendu) << int(C.Touche);
  }
  // Only the refused Delete says why.
  ASSERT_EQ(Recus.Recus.size(), 1u);
  // The messages are not cleared between the cases, so the single one is the total for all five.
  EXPECT_EQ(Recus.Recus[0], u"10 caractères maximum par ligne.");
}

TEST_F(MemoLimite, Coller) {
  struct TCas {
    Integer Maximum;
    bool Interdit;
    String Texte;
    int Debut, Fin;
    QString PressePapier;
    String Attendu;
    int Curseur;
    size_t Messages;
  };
  // First case: without the selected "bc" three characters remain, and 3 + 8 = 11 exceeds 10, so
  // nothing is inserted, yet the selection is gone. Second: a forbidden paste leaves text and
  // caret alone and gives no message. Third: a maximum of 0 sets no limit.
  for (const TCas& C : {TCas{10, false, u"abcde", 1, 3, QStringLiteral("12345678"), u"ade", 1, 1},
                        TCas{0, true, u"abc", 1, 2, QStringLiteral("x"), u"abc", 2, 0},
                        TCas{0, false, u"abc", 2, 2, QStringLiteral("X"), u"abXc", 3, 0}}) {
    // The fixture serves all the cases, so messages and both settings are set anew for each.
    Recus.Recus.clear();
    P.Memo()->NombreMaxCaracteresParLigne = C.Maximum;
    P.Memo()->InterdireEvenementColler = C.Interdit;
    P.SetTexte(C.Texte);
    QTextCursor Curseur = P.Memo()->textCursor();
    Curseur.setPosition(C.Debut);
    Curseur.setPosition(C.Fin, QTextCursor::KeepAnchor);
    P.Memo()->setTextCursor(Curseur);
    QApplication::clipboard()->setText(C.PressePapier);
    P.Memo()->paste();
    EXPECT_EQ(P.Texte(), C.Attendu);
    EXPECT_EQ(P.Memo()->textCursor().position(), C.Curseur);
    EXPECT_EQ(Recus.Recus.size(), C.Messages);
    if (C.Messages) {
      EXPECT_EQ(Recus.Recus[0],
                u"Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
    }
  }
}

TEST_F(MemoLimite, BarresToujoursVisibles) {
  P.SetScrollBars(ssVertical);
  P.SetScrollBarsTjsVisible(true);
  P.SetTexte(u"court");
  // The panel is never shown, so isVisible would be false for any child; isHidden tells whether
  // the bar itself was hidden.
  EXPECT_FALSE(P.VScroll()->isHidden());
  // With nothing to scroll, the bar that must stay visible is disabled instead of hidden. The
  // horizontal one stays hidden, as only the vertical bar was asked for.
  EXPECT_FALSE(P.VScroll()->isEnabled());
  EXPECT_TRUE(P.HScroll()->isHidden());
  P.SetTexte(Lignes(80));
  EXPECT_TRUE(P.VScroll()->isEnabled());
  EXPECT_EQ(P.VScroll()->pageStep(), LignesVisibles(P.Memo()) + 1);
  EXPECT_EQ(P.VScroll()->maximum(), 80);
  // The memo leaves the bar's width.
  EXPECT_EQ(P.Memo()->width(), P.width() - 2 - P.VScroll()->width());
  P.SetScrollBarsTjsVisible(false);
  // The same short text that kept a disabled bar above now hides it.
  P.SetTexte(u"court");
  EXPECT_TRUE(P.VScroll()->isHidden());
}

}  // namespace
}  // namespace qv
