// The security settings page over the server's security settings, and its control panel over
// state texts: ranges entered and deleted, the management and the applications filter, the
// level's texts, nothing changed while the server is active, a refresh after a change made
// elsewhere; the panel's rows, marks, sorts and the unblocking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <deque>

#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "server/ParametreSecuriteClientServeur.h"
#include "tests/support/services/ServeurEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FichePanneauControleSecuriteClientServeur.h"
#include "ui/screens/FicheParametreSecuriteClientServeur.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/QVbsSkinTabs.h"

namespace qv {
namespace {

// Checks two widgets that exchange plain text with the server side. The settings page works on a
// real TParametreSecuriteClientServeur: a test loads a text with SetParametres, builds the page
// with Page(), acts on it and reads the result back with Stocke(). Cell editing goes through the
// Saisie hook, which takes its answers from FFrappes, and message boxes are recorded in FMessages.
// The control panel needs neither settings nor server to show its rows: it parses the state text
// given to AfficherEtat.
class TServeurArretable : public TServeurEssai {
 public:
  bool EstActif() override { return Actif; }
  bool Actif = false;
};

class ParametreSecurite : public ::testing::Test {
 protected:
  // Runs for each test, so each one starts from the default settings, whose level is 3, and from a
  // stopped server. The persistence reference is left empty.
  void SetUp() override {
    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back(AMessage);
      return mrOk;
    };
    FReglages = Creer<TParametreSecuriteClientServeur>(true, TRef<IPersistanceParametresApplicatif>());
    FServeur = Creer<TServeurArretable>();
  }
  // The handler installed by SetUp captures this fixture, so it must not remain in the global once
  // the fixture is destroyed.
  void TearDown() override { AfficheurMessage() = FAncienAfficheur; }

  // Tests that need particular settings or an active server prepare them before this call, because
  // the page loads its state when it receives the interfaces.
  std::unique_ptr<TFicheParametreSecuriteClientServeur> Page() {
    auto P = std::make_unique<TFicheParametreSecuriteClientServeur>(nullptr);
    // Takes the place of the cell editor: true means that the text was accepted, false that the
    // entry was given up, which is what an empty queue gives. The limit of 15 is the length of the
    // longest IPv4 address, as in 255.255.255.255.
    P->Saisie = [this](TKrTCustomAbstractList*, int ACol, int, QString& ATexte, int AMax) {
      // Recorded before ATexte is overwritten, so FOuvertures keeps the text the cell opened with.
      FOuvertures.emplace_back(ACol, ATexte);
      EXPECT_EQ(AMax, 15);
      if (FFrappes.empty()) return false;
      ATexte = QString::fromUtf8(FFrappes.front());
      FFrappes.pop_front();
      return true;
    };
    P->SetInterfaces(TRef<IAdminParametresSecuriteClientServeur>(FReglages.get()), TRef<IServeur>(FServeur.get()));
    return P;
  }
  String Stocke() const { return FReglages->GetParametres(); }

  TAfficheurMessage FAncienAfficheur;
  std::vector<String> FMessages;
  TRef<TParametreSecuriteClientServeur> FReglages;
  TRef<TServeurArretable> FServeur;
  // Answers still to be typed, taken from the front, one for each cell opened.
  std::deque<const char*> FFrappes;
  std::vector<std::pair<int, QString>> FOuvertures;
};

TEST_F(ParametreSecurite, PlageSaisieDansLaListePrivilegiee) {
  auto P = Page();
  TQVSkinListe* L = P->ListeDeGenre(ParametreSecuriteClientServeur_AdressePrivilegiee);
  ASSERT_NE(L, nullptr);
  // Two rows with no range; each range adds one, hence 3 further down.
  EXPECT_EQ(L->RowCount(), 2);
  // The second column starts from the first address: its last number changed, the range made.
  FFrappes = {"10.0.0.1", "10.0.0.50"};
  P->SaisirPlage(L, 0);
  // One call to SaisirPlage opens both columns in turn: column 0 empty, then column 1 filled with
  // the address just accepted.
  ASSERT_EQ(FOuvertures.size(), 2u);
  EXPECT_EQ(FOuvertures[0], std::make_pair(0, QString()));
  EXPECT_EQ(FOuvertures[1], std::make_pair(1, QStringLiteral("10.0.0.1")));
  ASSERT_EQ(P->Plages(L).size(), 1u);
  EXPECT_EQ(P->Plages(L)[0].IP2, u"10.0.0.50");
  EXPECT_EQ(L->RowCount(), 3);
  EXPECT_EQ(P->CouleurPlages(L), QColor(0, 0, 255));
  // A range is stored as IP:first:last:kind of list:kind of client; and the last field is the
  // "none" value for a plain range.
  EXPECT_NE(Stocke().find(u"IP:10.0.0.1:10.0.0.50:ParametreSecuriteClientServeur_AdressePrivilegiee:"
                          u"ParametreSecuriteClientServeur_Aucune;"),
            String::npos)
      << StringVersUtf8(Stocke());
  // PremiereAdresse holds the first address between the two entries, so it must be empty again
  // once the range is complete.
  EXPECT_TRUE(P->PremiereAdresse().empty());
  EXPECT_TRUE(FMessages.empty());

  // An invalid first address: refused, nothing pending, the entry ends there.
  FOuvertures.clear();
  // 300 is over the limit of 255 for a byte of the address. The second answer is there to be taken
  // if the entry wrongly went on; the single opening checked below shows that it was not.
  FFrappes = {"10.0.0.300", "10.0.0.9"};
  P->SaisirPlage(L, 0);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Adresse invalide"}));
  EXPECT_EQ(FOuvertures.size(), 1u);
  EXPECT_TRUE(P->PremiereAdresse().empty());
  // The range entered earlier is not touched by the refusal.
  EXPECT_EQ(P->Plages(L).size(), 1u);

  // Deleted: gone from the list and from the stored text.
  P->SupprimerPlage(L, 1);
  // The deletion was asked with 1 for the range that Plages gives at index 0.
  EXPECT_TRUE(P->Plages(L).empty());
  EXPECT_EQ(Stocke().find(u"IP:"), String::npos);
}

TEST_F(ParametreSecurite, GestionParAutorisationEtFiltrage) {
  // Loaded before the page is built. The last IP record has two empty addresses: it is not a range
  // but a rule about a kind of client, and it shows as a tick and not as a row.
  FReglages->SetParametres(
      u"version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;"
      u"IP:192.168.1.1:192.168.1.9:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;"
      u"IP:10.1.1.1:10.1.1.2:ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_Aucune;"
      u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;");
  auto P = Page();
  EXPECT_EQ(P->TrackBarNiveauSecurite()->value(), 2);
  // Ticked by the record without addresses. The other box has no such record and stays clear.
  EXPECT_TRUE(P->InterdireClientRelais()->Checked());
  EXPECT_FALSE(P->InterdireClientVeltracNet()->Checked());
  TQVSkinListe* Controlees = P->ListeDeGenre(ParametreSecuriteClientServeur_AdresseInderdite);
  ASSERT_EQ(P->Plages(Controlees).size(), 1u);
  EXPECT_EQ(P->CouleurPlages(Controlees), QColor(255, 0, 0));
  // The filter unchecked: its lists and boxes disabled, its ranges grey.
  TQVSkinListe* Relais = P->ListeDeGenre(ParametreSecuriteClientServeur_AdresseRelais);
  EXPECT_FALSE(Relais->isEnabled());
  EXPECT_FALSE(P->ListeDeGenre(ParametreSecuriteClientServeur_AdresseServeurHttp)->isEnabled());
  EXPECT_FALSE(P->InterdireClientRelais()->isEnabled());
  EXPECT_EQ(P->CouleurPlages(Relais), QColor(128, 128, 128));
  // The change reaches the controls and the stored text at once; no separate save is called before
  // Stocke() is read.
  P->GroupBoxFiltrage()->SetCBChecked(true);
  EXPECT_TRUE(Relais->isEnabled());
  EXPECT_TRUE(P->InterdireClientRelais()->isEnabled());
  EXPECT_EQ(P->CouleurPlages(Relais), QColor(0, 128, 0));
  EXPECT_NE(Stocke().find(u"BOOLEAN:FiltrageDesApplications:1;"), String::npos);

  // By authorisation: the same ranges, green, and "0" saved.
  P->RadioAutorisation()->SetChecked(true);
  // The same widget answers to both kinds: one list serves prohibition and authorisation, and the
  // radio buttons decide which kind its ranges have.
  EXPECT_EQ(P->ListeDeGenre(ParametreSecuriteClientServeur_AdresseControlee), Controlees);
  ASSERT_EQ(P->Plages(Controlees).size(), 1u);
  EXPECT_EQ(P->CouleurPlages(Controlees), QColor(0, 128, 0));
  EXPECT_NE(Stocke().find(u"BOOLEAN:GererParInterdiction:0;"), String::npos);
  // Switching the mode rewrites the existing range under the other kind, with its addresses
  // unchanged.
  EXPECT_NE(Stocke().find(u"IP:192.168.1.1:192.168.1.9:ParametreSecuriteClientServeur_AdresseControlee:"), String::npos);
  // The relay's client rule is written again as it was read.
  EXPECT_NE(Stocke().find(u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;"),
            String::npos);
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(ParametreSecurite, NiveauxDeSecurite) {
  auto P = Page();
  EXPECT_EQ(P->TrackBarNiveauSecurite()->value(), 3);
  EXPECT_EQ(P->TitreTexteNiveauSecurite()->text(), QStringLiteral("Niveau moyen"));
  // Moving the slider is enough: the title, the lines, the bold mark and the stored level all
  // follow from its change of value.
  P->TrackBarNiveauSecurite()->setValue(4);
  EXPECT_EQ(P->TitreTexteNiveauSecurite()->text(), QStringLiteral("Niveau élevé"));
  EXPECT_EQ(P->LigneNiveau(0)->text(),
            QStringLiteral("- Protection des identifiants et mot de passe des utilisateurs (5 minutes de blocage après 3 essais)"));
  EXPECT_EQ(P->LigneNiveau(1)->text(), QStringLiteral("- Journalisation de la saturation du serveur et de la liste des "
                                                      "dernières connexions toutes les 10 minutes"));
  EXPECT_EQ(P->LigneNiveau(2)->text(), QStringLiteral("- Limitation du nombre de tentatives de connexion UDP par seconde (50)"));
  EXPECT_TRUE(P->TexteNiveau(4)->font().bold());
  EXPECT_FALSE(P->TexteNiveau(3)->font().bold());
  EXPECT_EQ(FReglages->NiveauSecurite(), 4);
  P->TrackBarNiveauSecurite()->setValue(1);
  // The third line changes its meaning at the lowest level, from a limit to a warning that there
  // is none, and the level's name turns red.
  EXPECT_EQ(P->LigneNiveau(2)->text(),
            QStringLiteral("- Aucune protection contre les tentatives de saturation du serveur (dénis de service)"));
  EXPECT_EQ(P->TexteNiveau(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // A level that is no whole number keeps the level shown.
  P->LireParametres(u"version 1.0;NiveauSecurite:deux;;");
  // "deux" cannot be read as a number, so the 1 set by the slider stays instead of a zero or the
  // default 3.
  EXPECT_EQ(P->TrackBarNiveauSecurite()->value(), 1);
  // Built from what the page shows: version, level, the two booleans, then the ranges, none here.
  // The last semicolon closes the whole text, after the one that ends the last record.
  EXPECT_EQ(P->ConstruireParametres(), u"version 1.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:1;"
                                       u"BOOLEAN:FiltrageDesApplications:0;;");
}

TEST_F(ParametreSecurite, RienNeChangeServeurActif) {
  // Set before Page(), so the page is already locked when it first reads its state.
  FServeur->Actif = true;
  auto P = Page();
  for (QWidget* W : P->ControlesDeReglage()) EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
  const String Avant = Stocke();
  FFrappes = {"10.0.0.1", "10.0.0.2"};
  // Called directly, past the disabled list. Answers are waiting in FFrappes, so an entry opened
  // by mistake would be completed and would show in both FOuvertures and the stored text.
  P->SaisirPlage(P->ListeDeGenre(ParametreSecuriteClientServeur_AdressePrivilegiee), 0);
  EXPECT_TRUE(FOuvertures.empty());
  P->ChangerLeNiveauDeSecurite(1);
  // The full text is compared, which covers the range and the level together.
  EXPECT_EQ(Stocke(), Avant);
  // The connections tab still shows the state.
  P->ChoisirOnglet(1);
  EXPECT_EQ(P->PageControlSecurite()->currentIndex(), 1);
  EXPECT_TRUE(P->GroupBoxNiveauSecurite()->isHidden());
  // The panel is filled although the settings are locked: its reminder of the level is not empty.
  EXPECT_FALSE(P->PanneauControle()->LabelRappelNiveauSecurite()->text().isEmpty());
}

TEST_F(ParametreSecurite, UnePlageSupprimeeAilleursResteSupprimee) {
  FReglages->SetParametres(
      u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;"
      u"IP:10.0.0.1:10.0.0.2:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;;");
  auto P = Page();
  TQVSkinListe* L = P->ListeDeGenre(ParametreSecuriteClientServeur_AdressePrivilegiee);
  ASSERT_EQ(P->Plages(L).size(), 1u);
  // Changes the settings behind the page's back, with the same values but without the IP record.
  FReglages->SetParametres(u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;"
                           u"BOOLEAN:FiltrageDesApplications:0;;");
  // The page has to drop its own copy and not merge the two. ConstruireParametres works from the
  // page, so a range left there could return to the settings.
  P->Actualiser();
  EXPECT_TRUE(P->Plages(L).empty());
  EXPECT_TRUE(P->Table().empty());
}

class PanneauControleSecurite : public ::testing::Test {
 protected:
  TFichePanneauControleSecuriteClientServeur FPanneau{nullptr};
};

TEST_F(PanneauControleSecurite, LignesEtMarques) {
  FPanneau.AfficherEtat(
      u"IPPosteConnecte?En Black-Liste;10.0.0.7;;10:15:00;3;12;Normal;10.0.0.2;POSTE-A;10:20:00;0;0;"
      u"Normal;10.0.0.2;;10:21:00;x;0;?PosteConnecteIdentifie??DateHeureSaturation?31/12/2026 09:30:00;?");
  // The address seen once with and once without a machine keeps the record with it.
  ASSERT_EQ(FPanneau.Adresses().size(), 2u);
  // A title row and two addresses, from three records received.
  EXPECT_EQ(FPanneau.ListeIPPosteConnecte()->RowCount(), 3);
  ASSERT_EQ(FPanneau.Saturations().size(), 1u);
  EXPECT_EQ(FPanneau.ListeSaturation()->RowCount(), 2);
  // Sort by time: the suspended address first, "S" on red and 3 in red.
  const TypeCelluleIPPosteConnecte Etat = FPanneau.CelluleIP(0, 2);
  // CelluleIP takes the row without counting the title, then the column: 0 is the time, 1 the
  // address and machine, 2 the state, 3 the suspensions.
  EXPECT_EQ(Etat.Texte, QStringLiteral("S"));
  EXPECT_TRUE(Etat.FondRouge);
  const TypeCelluleIPPosteConnecte Nombre = FPanneau.CelluleIP(0, 3);
  EXPECT_EQ(Nombre.Texte, QStringLiteral("3"));
  EXPECT_TRUE(Nombre.TexteRouge);
  EXPECT_EQ(FPanneau.CelluleIP(0, 0).Texte, QStringLiteral("10:15:00"));
  EXPECT_EQ(FPanneau.CelluleIP(1, 1).Texte, QStringLiteral("10.0.0.2 - POSTE-A"));
  // A normal state and a zero count are shown as blank cells, so the marks stand out.
  EXPECT_EQ(FPanneau.CelluleIP(1, 2).Texte, QString());
  EXPECT_EQ(FPanneau.CelluleIP(1, 3).Texte, QString());

  // A count that is no whole number reads 0; an empty state leaves the title rows only.
  FPanneau.AfficherEtat(u"IPPosteConnecte?Normal;10.0.0.3;M;10:00:00;trois;0;?");
  ASSERT_EQ(FPanneau.Adresses().size(), 1u);
  // The unreadable count does not discard the record; its row is kept with 0.
  EXPECT_EQ(FPanneau.Adresses()[0].NombreSuspension, 0u);
  FPanneau.AfficherEtat(u"");
  // A new state replaces the former one instead of adding to it, so just the title is left.
  EXPECT_EQ(FPanneau.ListeIPPosteConnecte()->RowCount(), 1);
  EXPECT_EQ(FPanneau.ListeSaturation()->RowCount(), 1);
}

TEST_F(PanneauControleSecurite, TriParAdresse) {
  FPanneau.AfficherEtat(u"IPPosteConnecte?Normal;10.0.0.9;;09:00:00;0;0;Normal;10.0.0.5;;09:01:00;0;0;"
                        u"Normal;10.0.0.5;BETA;09:02:00;0;0;Normal;10.0.0.5;ALPHA;09:03:00;0;0;?");
  // Sorts the data already held; the state text is not given again.
  FPanneau.Trier(2);
  EXPECT_EQ(FPanneau.Tri(), 2);
  ASSERT_EQ(FPanneau.Adresses().size(), 4u);
  const TypeCelluleIPPosteConnecte Tete = FPanneau.CelluleIP(0, 1);
  EXPECT_EQ(Tete.Texte, QStringLiteral("10.0.0.5"));
  EXPECT_TRUE(Tete.Gras);
  for (size_t I : {1u, 2u}) EXPECT_TRUE(FPanneau.CelluleIP(I, 1).Italique);
  EXPECT_EQ(FPanneau.CelluleIP(1, 1).Texte, QStringLiteral("   ALPHA (10.0.0.5)"));
  EXPECT_EQ(FPanneau.CelluleIP(2, 1).Texte, QStringLiteral("   BETA (10.0.0.5)"));
  EXPECT_EQ(FPanneau.CelluleIP(3, 1).Texte, QStringLiteral("10.0.0.9"));
}

TEST_F(PanneauControleSecurite, RappelDuNiveauEtDeblocage) {
  FPanneau.SetNiveauSecurite(4);
  FPanneau.ConstruireListes();
  // The threshold of 50 is the one the settings page announces for level 4.
  EXPECT_EQ(FPanneau.LabelRappelNiveauSecurite()->text(),
            QStringLiteral("Rappel du niveau de sécurité : Élevé (seuil de 50 connexions/seconde)"));
  EXPECT_EQ(FPanneau.LabelDerniereConnexion()->text(), QStringLiteral("Dernières connexions (10 dernières minutes)"));
  // Unblocking empties the server's black list, then refreshes as "Rafraîchir".
  const TRef<TServeurEssai> Serveur = Creer<TServeurEssai>();
  // The panel is not handed a server: its button reaches the one registered under IServeur::IID,
  // so the registration must come before the click. The cast gives the pointer the type that
  // belongs to that identifier.
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(Serveur.get())));
  int Rafraichis = 0;
  FPanneau.SurRafraichir = [&] { ++Rafraichis; };
  FPanneau.BoutonViderListeIPSuspendues()->click();
  // The dictionary is global, so the entry is removed before other tests can find this server.
  // click() has finished its work by the time it returns.
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  EXPECT_EQ(Serveur->EffacementsBlacklist, 1);
  EXPECT_EQ(Rafraichis, 1);
  FPanneau.BoutonRafraichir()->click();
  // Refreshing alone raises this count and leaves the black list count at 1, with no server
  // registered any more.
  EXPECT_EQ(Rafraichis, 2);
  EXPECT_EQ(Serveur->EffacementsBlacklist, 1);
}

}  // namespace
}  // namespace qv
