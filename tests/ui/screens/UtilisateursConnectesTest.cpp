// The connected-users list over a stand-in action: a relay's texts and its connections hidden and
// shown, the loading bar's pixels, the durations, which rows may be disconnected and the
// questions asked, the context menu's captions; the server's page around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTime>

#include "core/base/Unicode.h"
#include "core/objets/ObjetInterfacable.h"
#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FrameUtilisateursConnectesServeur.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinListe.h"

namespace qv {
namespace {

// The action as a screen gives it: the records it fills the table with, the disconnections asked.
class TActionConnexionsEssai : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
  QV_INTERFACES(TObjetInterfacable, IActionAffichageUtilisateurConnecte)
 public:
  // The fixture holds this object as a plain member and lends references to it, where the test
  // objects made with Creer pass true.
  TActionConnexionsEssai() : TObjetInterfacable(false) {}
  std::vector<TypeAffUtilisateurConnecte> Enregistrements;
  // Requests in the order received. Nothing is removed from Enregistrements, so row numbers stay
  // the same after a disconnection.
  std::vector<std::pair<Cardinal, TypeModeDeconnexionApplicatif>> Deconnexions;
  Cardinal Propre = 0;
  bool ModeExclusif = false;
  // Empties the table before filling it: the list calls this again on a refresh, and the rows
  // would otherwise pile up.
  void Remplir(TAffichageListeUtilisateurConnecte& ATable) override {
    ATable.Vider();
    for (const auto& E : Enregistrements) ATable.AjouterUtilisateur(E);
    ATable.ModeExclusifServeur = ModeExclusif;
  }
  void DeconnecterClient(Cardinal AIdent, TypeModeDeconnexionApplicatif AMode) override { Deconnexions.emplace_back(AIdent, AMode); }
  // Keeps the list's notice so that a test can fire it. The list also passes an empty function
  // here when it is freed.
  void SetSurChangement(std::function<void()> A) override { SurChangement = std::move(A); }
  Cardinal GetIdentConnexionCourante() override { return Propre; }
  std::function<void()> SurChangement;
};

// A connection of its own gives its own number as parent, a connection carried by a relay gives
// the relay's. The time of connection stays at zero unless a test sets it.
TypeAffUtilisateurConnecte Connexion(Cardinal AIdent, Cardinal AParent, TypeGenreProcess AGenre, const char* AIdentite,
                                     TypeDefinitionProtocole AProtocole = TCP) {
  TypeAffUtilisateurConnecte U{};
  U.IdentConnexion = AIdent;
  U.IdentConnexionParent = AParent;
  U.GenreClient = AGenre;
  U.Protocole = AProtocole;
  U.Statut = AutoriseModif;
  U.StrIdentite = Utf8VersString(AIdentite);
  U.Poste = u"poste";
  return U;
}

// The questions asked, answered with Reponse.
struct TBoitesConnexions {
  // Kept in UTF-8 so that they compare directly with the plain literals of the tests.
  std::vector<std::string> Questions;
  Integer Reponse = mrYes;
  // Member initialisers run before the constructor's body, so this holds the earlier function and
  // not the lambda installed below.
  TAfficheurMessage Ancien = AfficheurMessage();
  TBoitesConnexions() {
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      Questions.push_back(StringVersUtf8(AMessage));
      return Reponse;
    };
  }
  ~TBoitesConnexions() { AfficheurMessage() = Ancien; }
};

// The action is declared before the frame and so destroyed after it. The frame, which detaches
// itself when freed, still finds a living action.
struct UtilisateursConnectes : ::testing::Test {
  TActionConnexionsEssai Action;
  std::unique_ptr<TFrameUtilisateurConnecte> Frame;
  // Can be called again within a test. The assignment frees the old frame, which detaches itself,
  // before the new one is linked. Linked earlier, the new frame would lose its notice to the old
  // one's departure.
  void Lier() {
    Frame = std::make_unique<TFrameUtilisateurConnecte>(nullptr);
    Frame->SetActionAffichage(TRef<IActionAffichageUtilisateurConnecte>(&Action));
  }
  // The text of a cell, by record row counted from 1 and by column name. Enregistrement gives 0
  // for a row without a record; this is reported with the row's number and the test goes on, since
  // ASSERT cannot be used in a function that returns a value.
  QString Cellule(int ALigne, const char* AColonne) {
    TypeAffUtilisateurConnecte U;
    EXPECT_NE(Frame->Enregistrement(ALigne, U), 0u) << ALigne;
    return Frame->TexteCellule(U, QString::fromUtf8(AColonne));
  }
  void Selectionner(std::initializer_list<Cardinal> ALignes) {
    TKrTStringList* L = Frame->ListeConnections()->Liste();
    // AjouterLigneSelection adds to what is selected, so the previous case's rows are cleared
    // first. An empty list of rows therefore leaves nothing selected.
    L->ViderSelection();
    for (Cardinal N : ALignes) L->AjouterLigneSelection(N);
  }
};

TEST_F(UtilisateursConnectes, RelaisCompteSesConnexionsEtSeDeploie) {
  // Relay 10 carries 11, 12 and 13; relay 20 carries none; client 30 is direct.
  Action.Enregistrements = {Connexion(10, 10, GP_Relais, ""), Connexion(11, 10, GP_Client, "Durand"),
                            Connexion(12, 10, GP_Client, "Martin"), Connexion(13, 10, GP_Client, "Petit"),
                            Connexion(20, 20, GP_Relais, ""), Connexion(30, 30, GP_Client, "Moreau")};
  Lier();
  TQVSkinListe* L = Frame->ListeConnections();
  // The 2 is the row count of a list without records, as the last test of the page shows.
  EXPECT_EQ(L->RowCount(), 2 + 6);
  // The relay's own record also names 10 as its parent but is not counted: three, not four.
  EXPECT_EQ(Cellule(1, "NomUtil"), QStringLiteral("Relais (3 connexions)"));
  EXPECT_EQ(Cellule(5, "NomUtil"), QStringLiteral("Relais (aucune connexion)"));
  EXPECT_EQ(Cellule(1, "Base"), QStringLiteral("-"));
  EXPECT_EQ(Cellule(1, "Mode"), QStringLiteral("-"));
  EXPECT_EQ(Cellule(1, "EtatCnx"), QStringLiteral("Connecté"));
  // The double click reaches the list as a modification request, which never opens an input.
  EXPECT_FALSE(L->Liste()->SurRequeteModification(L->Liste(), {0, L->FixedRows()}));
  // Rows 11, 12 and 13 are hidden; both relays and the direct client remain.
  EXPECT_EQ(L->RowCount(), 2 + 3);
  EXPECT_EQ(Cellule(1, "NomUtil"), QStringLiteral("Relais (3 connexions)")) << "counted whether shown or not";
  // Row numbers follow what is shown: folding the first relay brings the second from row 5 to row
  // 2.
  EXPECT_EQ(Cellule(2, "NomUtil"), QStringLiteral("Relais (aucune connexion)"));
  // Calling the toggle directly has the same effect as the double click, in the other direction.
  Frame->BasculerRelais(1);
  EXPECT_EQ(L->RowCount(), 2 + 6);
  EXPECT_EQ(Cellule(2, "NomUtil"), QStringLiteral("Durand"));
  // On a client row nothing changes.
  Frame->BasculerRelais(6);
  EXPECT_EQ(L->RowCount(), 2 + 6);
}

TEST_F(UtilisateursConnectes, TextesDesColonnes) {
  // A client with modification rights, varied by the kind of base, the base's name and the user's
  // mode. The cases that need more change one field of its result.
  auto Client = [](TypeGenreBaseDemandee AGenre, const char* ABase, Byte AMode) {
    TypeAffUtilisateurConnecte U = Connexion(5, 5, GP_Client, "Dupont");
    U.GenreBaseDemandee = AGenre;
    U.StrBase = Utf8VersString(ABase);
    U.GenreUtilisateur = AMode;
    return U;
  };
  struct TCas {
    TypeAffUtilisateurConnecte U;
    const char* Colonne;
    const char* Texte;
  };
  // Its status is that of a modifying connection, yet the state expected is the choice of a base:
  // for a UDP presence the protocol decides before the status.
  TypeAffUtilisateurConnecte Udp = Connexion(0, 0, GP_Client, "-", UDP);
  Udp.StrBase = u"-";
  TypeAffUtilisateurConnecte SansIdentite = Client(GBD_BasePubliee, "", 1);
  SansIdentite.StrIdentite.clear();
  TypeAffUtilisateurConnecte Exclusif = Client(GBD_BasePubliee, "College", 0);
  // The status still allows modification, so this case also checks that the exclusive flag takes
  // precedence in the state column.
  Exclusif.ModeExclusif = true;
  TypeAffUtilisateurConnecte Consultation = Client(GBD_BasePubliee, "College", 0);
  Consultation.Statut = AutoriseConsult;
  for (const TCas& C : {
           TCas{Client(GBD_BasePubliee, "College", 0), "Base", "College"},
           TCas{Client(GBD_BaseAnneePrecedente, "2025", 0), "Base", "Année 2025"},
           TCas{Client(GBD_BaseArchive, "12/03/2026", 0), "Base", "Archive du 12/03/2026"},
           TCas{Client(GBD_BaseSauvegarde, "11/03/2026", 0), "Base", "Sauvegarde du 11/03/2026"},
           TCas{Client(GBD_BasePubliee, "", 0), "Base", "Non disponible"},
           TCas{Client(GBD_BasePubliee, "College", 0), "Mode", "Administratif"},
           TCas{Client(GBD_BasePubliee, "College", 1), "Mode", "Enseignant"},
           TCas{Client(GBD_BasePubliee, "College", 2), "Mode", "Vie scolaire"},
           TCas{Client(GBD_BasePubliee, "College", 0), "EtatCnx", "Connecté en modification"},
           TCas{Consultation, "EtatCnx", "Connecté en consultation"},
           TCas{Exclusif, "EtatCnx", "Connecté en mode exclusif"},
           TCas{SansIdentite, "NomUtil", "Non disponible"},
           TCas{Udp, "EtatCnx", "Choix d'une base"},
           TCas{Udp, "Base", "-"},
           TCas{Udp, "Mode", "-"},
           TCas{Connexion(8, 8, GP_ServeurHttp, ""), "Mode", "-"},
       }) {
    // One record at a time in a new frame, so the case under test is row 1 each time.
    Action.Enregistrements = {C.U};
    Lier();
    EXPECT_EQ(Cellule(1, C.Colonne), QString::fromUtf8(C.Texte)) << C.Colonne << " " << C.Texte;
  }
  // While the server is exclusive, a modifying connection is a temporary consultation.
  Action.Enregistrements = {Client(GBD_BasePubliee, "College", 0)};
  // The flag here belongs to the server and not to the record, which is an ordinary modification
  // and shows as one in the table above.
  Action.ModeExclusif = true;
  Lier();
  EXPECT_EQ(Cellule(1, "EtatCnx"), QStringLiteral("En consultation temporaire"));
}

TEST_F(UtilisateursConnectes, DureeEnJoursPuisHeure) {
  const TDateTime Maintenant = EncodeDateTime(2026, 3, 12, 15, 0, 0, 0);
  // The expected times are written by the same system locale format, so the test does not depend
  // on a 12-hour or 24-hour setting.
  const QString DeuxHeures = QLocale::system().toString(QTime(2, 0), QLocale::ShortFormat);
  const QString TrenteMinutes = QLocale::system().toString(QTime(0, 30), QLocale::ShortFormat);
  struct TCas {
    double Ecoule;  // days
    QString Texte;
  };
  // A date is a number of days, so 1 + 2/24 is 26 hours and reads as one day and two hours. Half
  // an hour shows no day part, and from two days on the word is plural.
  for (const TCas& C : {TCas{1 + 2.0 / 24, QStringLiteral("1 jour ") + DeuxHeures}, TCas{0.5 / 24, TrenteMinutes},
                        TCas{3 + 2.0 / 24, QStringLiteral("3 jours ") + DeuxHeures}}) {
    TypeAffUtilisateurConnecte U = Connexion(5, 5, GP_Client, "Dupont");
    U.HeureConnexion = Maintenant - C.Ecoule;
    EXPECT_EQ(TFrameUtilisateurConnecte::TexteDuree(U, Maintenant), C.Texte) << C.Ecoule;
  }
  TypeAffUtilisateurConnecte U = Connexion(5, 5, GP_Client, "Dupont");
  EXPECT_EQ(TFrameUtilisateurConnecte::TexteDuree(U, Maintenant), QStringLiteral("-")) << "unknown moment";
  // The moment is now known, so the empty text comes from the status alone. It differs from the
  // dash of an unknown moment.
  U.HeureConnexion = Maintenant - 1;
  U.Statut = DemandeModif;
  EXPECT_EQ(TFrameUtilisateurConnecte::TexteDuree(U, Maintenant), QString()) << "not logged in";
}

// The state cell of a client receiving its base, painted: its part received in the colour set's
// second medium shade, the rest white, the text running on across both.
TEST_F(UtilisateursConnectes, BarreDeChargementEnPixels) {
  const QColor Moyen = VersQColor(JeuCouleursSouris().CouleurMoyen2);
  // Zero is tested as well as the half: a total size with nothing received yet already counts as
  // loading and shows the same text.
  for (int Recu : {0, 5000}) {
    SCOPED_TRACE(Recu);
    TypeAffUtilisateurConnecte U = Connexion(5, 5, GP_Client, "Dupont");
    U.TailleRecu = Recu;
    U.TailleTotale = 10000;
    Action.Enregistrements = {U};
    Lier();
    Frame->resize(800, 200);
    Frame->show();
    // Lets the pending resize and layout take place before the cell is measured and painted.
    QApplication::processEvents();
    TKrTStringList* L = Frame->ListeConnections()->Liste();
    EXPECT_EQ(Cellule(1, "EtatCnx"), QStringLiteral("Chargement base en cours ..."));
    QImage Image(L->viewport()->size(), QImage::Format_RGB32);
    // A colour that belongs to neither part of the bar, so a pixel the list failed to paint is
    // counted as neither coloured nor white.
    Image.fill(Qt::magenta);
    {
      // The inner block ends the painter before the image's pixels are read.
      QPainter P(&Image);
      L->Peindre(P, Image.rect());
    }
    const QRect R = L->RectangleCellule(L->PositionAffichageColonne(L->NumeroColonne(QStringLiteral("EtatCnx"))) - 1,
                                        L->FixedRows());
    // Too narrow a cell would leave no room for text on both sides of the boundary, and the counts
    // below would mean little.
    ASSERT_GT(R.width(), 100);
    const int Milieu = R.left() + R.width() / 2;
    // Counts of each colour along the cell's lower rows (below the text) and of text pixels
    // (neither colour) on each side of the boundary.
    int Colores = 0, Blancs = 0, TexteGauche = 0, TexteDroite = 0;
    // QRect::right() is the last column inside the rectangle, so the loop includes it and visits
    // exactly width() columns.
    for (int X = R.left(); X <= R.right(); ++X) {
      const QColor Bas = Image.pixelColor(X, R.bottom() - 1);
      if (Bas == Moyen) ++Colores;
      if (Bas == QColor(Qt::white)) ++Blancs;
      for (int Y = R.top() + 2; Y < R.bottom() - 2; ++Y) {
        const QColor C = Image.pixelColor(X, Y);
        // Dark pixels alone count as text. The paler edges left by smoothing are neither of the
        // two background colours but are not counted either.
        if (C != Moyen && C != QColor(Qt::white) && C.lightness() < 128) ++(X < Milieu ? TexteGauche : TexteDroite);
      }
    }
    if (Recu == 0) {
      EXPECT_EQ(Colores, 0);
      // With nothing received the white reaches both edges of the cell: there is no coloured
      // sliver at the left.
      EXPECT_EQ(Blancs, R.width());
    } else {
      // Half of the width, with one pixel of play for rounding. For a width of 200, 100 to 102
      // coloured columns are accepted and 98 to 100 white ones.
      EXPECT_NEAR(Colores, R.width() / 2 + 1, 1);
      EXPECT_NEAR(Blancs, R.width() / 2 - 1, 1);
      EXPECT_EQ(Image.pixelColor(Milieu - 1, R.bottom() - 1), Moyen);
      // The columns Milieu and Milieu + 1 are left unchecked, because the boundary may fall on
      // either.
      EXPECT_EQ(Image.pixelColor(Milieu + 2, R.bottom() - 1), QColor(Qt::white));
    }
    EXPECT_GT(TexteGauche, 0);
    EXPECT_GT(TexteDroite, 0);
  }
}

TEST_F(UtilisateursConnectes, DeconnexionsEtConfirmations) {
  TypeAffUtilisateurConnecte Propre = Connexion(7, 7, GP_Client, "Moi");
  TypeAffUtilisateurConnecte Udp = Connexion(0, 0, GP_Client, "-", UDP);
  TypeAffUtilisateurConnecte EnAttente = Connexion(9, 9, GP_Client, "Attente");
  EnAttente.Statut = DemandeModif;
  // Shown order: TCP by parent then connection (3, 5, 7, 8, 9), then the UDP presence.
  Action.Enregistrements = {Connexion(5, 5, GP_Client, "Dupont"), Connexion(8, 8, GP_ServeurHttp, ""),
                            Connexion(3, 3, GP_Relais, ""),       Propre,
                            Udp,                                  EnAttente};
  // Makes connection 7 the viewer's own, which may not be disconnected from this list.
  Action.Propre = 7;
  Lier();
  // The cases below go by row number, so the test stops here if the relay is not first or the UDP
  // presence not last.
  ASSERT_EQ(Cellule(1, "NomUtil"), QStringLiteral("Relais (aucune connexion)"));
  ASSERT_EQ(Cellule(6, "EtatCnx"), QStringLiteral("Choix d'une base"));
  // Lignes are rows of the list, whereas Deconnectes are connection numbers in the order of the
  // requests.
  struct TCas {
    std::initializer_list<Cardinal> Lignes;
    Integer Reponse;
    std::vector<std::string> Questions;
    std::vector<Cardinal> Deconnectes;
  };
  const std::vector<std::string> Selection = {"Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?"};
  // Rows 1, 2, 3 and 6 hold connections 3, 5, 7 and the UDP presence. Taken from the last, 6 and 3
  // are passed over, then 5 and 3 are disconnected. One question covers the whole selection even
  // though part of it is refused.
  for (const TCas& C : {
           TCas{{2}, mrYes, {"Voulez-vous vraiment déconnecter l'utilisateur 'Dupont' ?"}, {5}},
           TCas{{2}, mrNo, {"Voulez-vous vraiment déconnecter l'utilisateur 'Dupont' ?"}, {}},
           TCas{{4}, mrYes, {"Voulez-vous vraiment déconnecter le Serveur HTTP ?"}, {8}},
           TCas{{1}, mrYes, {"Voulez-vous vraiment déconnecter le Relais ?"}, {3}},
           // The viewer's own row, a UDP presence and a connection not logged in: nothing asked.
           TCas{{3}, mrYes, {}, {}},
           TCas{{6}, mrYes, {}, {}},
           TCas{{5}, mrYes, {}, {}},
           // Several rows: one question, the disconnectable ones from the last to the first.
           TCas{{1, 2, 3, 6}, mrYes, Selection, {5, 3}},
           TCas{{1, 2}, mrNo, Selection, {}},
       }) {
    // New for each case, so the questions start from none and the earlier display function is back
    // at the end of the round.
    TBoitesConnexions Boites;
    Boites.Reponse = C.Reponse;
    Action.Deconnexions.clear();
    Selectionner(C.Lignes);
    Frame->DeconnecterSelection();
    EXPECT_EQ(Boites.Questions, C.Questions) << *C.Lignes.begin();
    std::vector<Cardinal> Deconnectes;
    for (const auto& [Ident, Mode] : Action.Deconnexions) {
      Deconnectes.push_back(Ident);
      // The client is told that an administrator ended its connection, whatever its kind.
      EXPECT_EQ(Mode, MDA_DeconnexionParAdministrateur);
    }
    EXPECT_EQ(Deconnectes, C.Deconnectes) << *C.Lignes.begin();
  }
  // The Delete key reaches the same deletion.
  TBoitesConnexions Boites;
  Action.Deconnexions.clear();
  Selectionner({2});
  // Calls the list's deletion handler directly, without a key event. The question is put here too
  // and gets the default Yes.
  Frame->ListeConnections()->Liste()->SurSuppression(Frame->ListeConnections()->Liste());
  EXPECT_EQ(Action.Deconnexions.size(), 1u);
}

// Shown in the order 3, 5, 7, 8, then the UDP presence. A row that may not be disconnected still
// gets its item, but disabled, while an empty selection gets no item at all.
TEST_F(UtilisateursConnectes, MenuContextuelSelonLaSelection) {
  Action.Enregistrements = {Connexion(5, 5, GP_Client, "Dupont"), Connexion(8, 8, GP_ServeurHttp, ""),
                            Connexion(3, 3, GP_Relais, ""), Connexion(7, 7, GP_Client, "Moi"),
                            Connexion(0, 0, GP_Client, "-", UDP)};
  Action.Propre = 7;
  Lier();
  struct TCas {
    std::initializer_list<Cardinal> Lignes;
    const char* Libelle;  // none: no item
    bool Actif;
  };
  // One menu serves all the rounds, so ConstruireMenu has to remove the items of the previous
  // selection: the count of one would otherwise fail from the third case on.
  QMenu Menu;
  for (const TCas& C : {TCas{{}, nullptr, false}, TCas{{2}, "déconnecter l'utilisateur Dupont", true},
                        TCas{{1}, "déconnecter le Relais", true}, TCas{{3}, "déconnecter l'utilisateur Moi", false},
                        TCas{{5}, "déconnecter l'utilisateur -", false},
                        TCas{{1, 2}, "déconnecter les utilisateurs sélectionnés", true}}) {
    Selectionner(C.Lignes);
    Frame->ConstruireMenu(&Menu);
    if (!C.Libelle) {
      EXPECT_TRUE(Menu.actions().isEmpty());
      continue;
    }
    // Checked before the first action is read, which would be out of range in an empty menu.
    ASSERT_EQ(Menu.actions().size(), 1);
    EXPECT_EQ(Menu.actions()[0]->text(), QString::fromUtf8(C.Libelle));
    EXPECT_EQ(Menu.actions()[0]->isEnabled(), C.Actif) << C.Libelle;
  }
  // The web front end's item names the application and ".net".
  Selectionner({4});
  Frame->ConstruireMenu(&Menu);
  ASSERT_EQ(Menu.actions().size(), 1);
  EXPECT_TRUE(Menu.actions()[0]->text().endsWith(QStringLiteral(".net")));
}

TEST_F(UtilisateursConnectes, HintsDesCellules) {
  TypeAffUtilisateurConnecte U = Connexion(5, 5, GP_Client, "Dupont");
  U.StrBase = u"College";
  Action.Enregistrements = {U};
  Lier();
  TQVSkinListe* L = Frame->ListeConnections();
  QString Nom = QStringLiteral("Base");
  int Sup = 0;
  EXPECT_EQ(L->SurAccederHint(L, 3, 1, Nom, Sup), QStringLiteral("College"));
  Nom = QStringLiteral("NomUtil");
  EXPECT_EQ(L->SurAccederHint(L, 5, 1, Nom, Sup), QStringLiteral("Dupont"));
  Nom = QStringLiteral("EtatCnx");
  // An ordinary state has no hint, and the list is not authorised to show one in that column. Both
  // answers change once the connection blocks the exclusive mode.
  EXPECT_EQ(L->SurAccederHint(L, 2, 1, Nom, Sup), QString());
  EXPECT_FALSE(L->SurAutoriserHint(L, 1, Nom));
  U.ModeExclusifVerrouille = true;
  // The action holds a copy of the record, so changing U alone would not reach the list. It has to
  // be given again and the frame refreshed.
  Action.Enregistrements = {U};
  Frame->Actualiser();
  EXPECT_EQ(L->SurAccederHint(L, 2, 1, Nom, Sup),
            QStringLiteral("L'état de la connexion de ce client empêche le passage en mode exclusif"));
  EXPECT_TRUE(L->SurAutoriserHint(L, 1, Nom));
  // A row without a record gives none.
  EXPECT_EQ(L->SurAccederHint(L, 3, 2, Nom, Sup), QString());
}

// The action's change notice refills the list; the page puts the list under its title.
TEST_F(UtilisateursConnectes, PageDuServeur) {
  Action.Enregistrements = {Connexion(5, 5, GP_Client, "Dupont")};
  Lier();
  // Linking the frame must have left a notice here. Calling an empty std::function would throw.
  ASSERT_TRUE(Action.SurChangement);
  Action.Enregistrements.push_back(Connexion(6, 6, GP_Client, "Durand"));
  Action.SurChangement();
  // The new record appears through the notice alone, without a call to Actualiser.
  EXPECT_EQ(Frame->ListeConnections()->RowCount(), 2 + 2);
  Frame.reset();
  // A notice kept after this point would call into the freed frame at the action's next change.
  EXPECT_FALSE(Action.SurChangement) << "detached when freed";

  TFrameUtilisateursConnectesServeur Page(nullptr);
  Page.resize(794, 542);
  Page.show();
  QApplication::processEvents();
  EXPECT_EQ(Page.PanelTitreConnections()->Caption(), u"Liste des utilisateurs connectés");
  // bottom() + 1 is the first row below the title, and 6 more rows separate it from the list.
  EXPECT_EQ(Page.PanelListe()->y(), Page.PanelTitreConnections()->geometry().bottom() + 1 + 6);
  EXPECT_EQ(Page.PanelListe()->width(), Page.PanelTitreConnections()->width());
  // The list goes down to the last pixel row of the page, which is height() - 1.
  EXPECT_EQ(Page.PanelListe()->geometry().bottom(), Page.height() - 1);
  EXPECT_EQ(Page.FrameListe()->ListeConnections()->parentWidget()->parentWidget(), Page.PanelListe());
  // Without a server in the dictionary, no row.
  Page.Actualiser();
  // This fixture publishes no server, so the refresh must cope with its absence and leave the list
  // without records.
  EXPECT_EQ(Page.FrameListe()->ListeConnections()->RowCount(), 2);
}

}  // namespace
}  // namespace qv
