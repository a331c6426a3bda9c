// The users administration screen over a users base on file with its services: what the lists
// show, the edits of logins, names, passwords and group names with their refusals, the
// supervisor and the administration group kept as they are, the rights pages, the creation of
// groups, the rows dragged onto a group or outside, and the import's message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <deque>

#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/Initialisation.h"
#include "admin/served/AdminPublication.h"
#include "store/InitialisationStore.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnAdmin.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

TypeLoginCrypte Login(StringView ATexte) {
  TypeLoginCrypte L;
  L.SetValeur(ATexte);
  return L;
}

// One answer of the in-place editor: the text typed, or a cancel.
struct TFrappe {
  bool Valide;
  const char* Texte;
};

// What an editor was opened with.
struct TOuverture {
  int Colonne;
  QString Texte;
  int LongueurMax;
  bool MotDePasse;
};

class AdministrationUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    FMagasin = Creer<TGestionBaseUtilisateurs>(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()),
                                              FDossier.Fichier("Vlt.profils"));
    FMagasin->CreerBases();
    ASSERT_TRUE(FMagasin->Charger(true));
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FMagasin.get())));
    FConnecte = Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(FMagasin.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));
    FConnecte->SetSuperviseur();
    // A modification group with two users, a consultation group with one.
    TListeProxiesServicesInvocables* L = FMagasin->GetNetBase()->GetListeProxies();
    const TBytes Modif = MasqueDroitsModification().EnOctets();
    GetServiceGroupeUtilisateurs(L)->Creer(GA_Modif, u"Secrétariat", Modif, FSecretariat);
    GetServiceGroupeUtilisateurs(L)->Creer(GA_Consult, u"Lecteurs", MasqueDroitsConsultation().EnOctets(), FLecteurs);
    FAlice = NouvelUtilisateur(u"Alice Martin", u"ALICE", FSecretariat);
    FBruno = NouvelUtilisateur(u"<SANSNOM>", u"BRUNO", FSecretariat);
    FChloe = NouvelUtilisateur(u"Chloé", u"CHLOE", FLecteurs);
    TypeMotDePasseCrypte M;
    M.SetValeur(u"ABCDEFGHIJKL");
    GetServiceUtilisateur(L)->ModifierMotDePasse(FAlice, M);
    M.SetValeur(u"ABCDEFGH");
    GetServiceUtilisateur(L)->ModifierMotDePasse(FChloe, M);

    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte AGenre, Byte, IControleAffichage*, bool,
                                bool) {
      FMessages.push_back(AMessage);
      return AGenre == GBM_Confirmation ? FReponse : mrOk;
    };
  }
  void TearDown() override {
    AfficheurMessage() = FAncienAfficheur;
    for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    if (FMagasin) FMagasin->LibererBases();
  }

  Cardinal NouvelUtilisateur(const String& ANom, const String& ALogin, Cardinal AGroupe) {
    TListeProxiesServicesInvocables* L = FMagasin->GetNetBase()->GetListeProxies();
    Cardinal U = 0, A = 0;
    GetServiceUtilisateur(L)->Creer(ANom, Login(ALogin), GU_Standard, U);
    GetServiceAffectationUtilisateur(L)->Creer(Profils().GetNumeroProfilCourant(), U, AGroupe, A);
    return U;
  }

  TBaseXiUtilisateurs& Base() const { return *FMagasin->GetBaseXi(); }
  TXiUtilisateur& Utilisateurs() const { return *Base().TableUtilisateurs(); }
  TXiGroupeUtilisateurs& Groupes() const { return *Base().TableGroupesUtilisateurs(); }
  TXiProfilServeur& Profils() const { return *Base().TableProfilsServeur(); }
  Cardinal GroupeDe(Cardinal AUtilisateur) const {
    return Base().TableAffectationsUtilisateurs()->NumeroGroupeDeUtilisateur(AUtilisateur, Profils().GetNumeroProfilCourant());
  }

  // The screen whose editors answer the strokes in order, each opening recorded.
  std::unique_ptr<TFicheAdministrationUtilisateurs> Fiche() {
    auto F = std::make_unique<TFicheAdministrationUtilisateurs>(nullptr);
    F->Saisie = [this](TKrTCustomAbstractList*, int ACol, int, QString& ATexte, int AMax, bool AMotDePasse) {
      FOuvertures.push_back({ACol, ATexte, AMax, AMotDePasse});
      if (FFrappes.empty()) return false;
      const TFrappe Frappe = FFrappes.front();
      FFrappes.pop_front();
      ATexte = QString::fromUtf8(Frappe.Texte);
      return Frappe.Valide;
    };
    return F;
  }

  test::DossierTemporaire FDossier;
  TRef<TGestionBaseUtilisateurs> FMagasin;
  TRef<TGestionUtilisateurConnecte> FConnecte;
  Cardinal FSecretariat = 0, FLecteurs = 0, FAlice = 0, FBruno = 0, FChloe = 0;
  TAfficheurMessage FAncienAfficheur;
  std::vector<String> FMessages;
  Integer FReponse = mrYes;
  std::deque<TFrappe> FFrappes;
  std::vector<TOuverture> FOuvertures;
};

TEST_F(AdministrationUtilisateurs, LignesDesListes) {
  auto F = Fiche();
  EXPECT_EQ(F->Caption(), u"Administration des utilisateurs de VELTRAC");
  // The guest is in the administration group but never listed; the supervisor is.
  const Cardinal Invite = Utilisateurs().NumeroInvite();
  ASSERT_NE(Invite, 0u);
  EXPECT_EQ(F->RangDe(1, User, Invite), 0);
  EXPECT_EQ(F->RangDe(2, User, Invite), 0);
  EXPECT_GT(F->RangDe(1, User, Utilisateurs().NumeroSuperviseur()), 0);
  // Each group's row comes before its users'.
  const int RangGroupe = F->RangDe(1, Grp, FSecretariat);
  ASSERT_GT(RangGroupe, 0);
  EXPECT_GT(F->RangDe(1, User, FAlice), RangGroupe);
  EXPECT_EQ(F->RangDe(1, User, FChloe), 0);
  EXPECT_GT(F->RangDe(2, User, FChloe), F->RangDe(2, Grp, FLecteurs));
  EXPECT_EQ(F->ListeGroupes(1)->RowCount(), 1 + static_cast<int>(F->Lignes(1).size()));

  const int Alice = F->RangDe(1, User, FAlice), Bruno = F->RangDe(1, User, FBruno);
  EXPECT_EQ(F->TexteCellule(1, RangGroupe, ColNom), QStringLiteral("Secrétariat"));
  EXPECT_EQ(F->TexteCellule(1, RangGroupe, ColCode), QString());
  EXPECT_EQ(F->TexteCellule(1, Alice, ColCode), QStringLiteral("ALICE"));
  EXPECT_EQ(F->TexteCellule(1, Alice, ColNom), QStringLiteral("Alice Martin"));
  // "<SANSNOM>" shows empty; the password's mark says nothing of its length (12 and 8 here).
  EXPECT_EQ(F->TexteCellule(1, Bruno, ColNom), QString());
  EXPECT_EQ(F->TexteCellule(1, Bruno, ColMdp), QString());
  EXPECT_FALSE(F->TexteCellule(1, Alice, ColMdp).isEmpty());
  EXPECT_EQ(F->TexteCellule(1, Alice, ColMdp), F->TexteCellule(2, F->RangDe(2, User, FChloe), ColMdp));
  // Nothing selected: the message panel instead of the rights.
  EXPECT_TRUE(F->PanelAutorisations()->isHidden());
  EXPECT_FALSE(F->PanelMessage()->isHidden());
}

TEST_F(AdministrationUtilisateurs, EditionDuLogin) {
  auto F = Fiche();
  // One character (blanks aside) refused with the editor kept open, then blanks removed.
  FFrappes = {{true, " a "}, {true, "a li ce2"}};
  F->EditerCellule(1, F->RangDe(1, User, FAlice), ColCode);
  ASSERT_EQ(FOuvertures.size(), 2u);
  EXPECT_EQ(FOuvertures[0].Texte, QStringLiteral("ALICE"));
  EXPECT_EQ(FOuvertures[0].LongueurMax, 31);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Le code doit comporter 2 caractères !"}));
  EXPECT_EQ(Utilisateurs().Lire(FAlice).LoginUtilisateur.GetValeur(), u"ALICE2");
  // A login already used is refused; a cancel keeps the stored one.
  FMessages.clear();
  FOuvertures.clear();
  FFrappes = {{true, "chloe"}, {false, ""}};
  F->EditerCellule(1, F->RangDe(1, User, FAlice), ColCode);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Cet identifiant existe déjà !"}));
  EXPECT_EQ(Utilisateurs().Lire(FAlice).LoginUtilisateur.GetValeur(), u"ALICE2");
  // The name editor takes 32 characters and opens empty on "<SANSNOM>"; the group name's too.
  FOuvertures.clear();
  FFrappes = {{true, "  Bruno Petit  "}};
  F->EditerCellule(1, F->RangDe(1, User, FBruno), ColNom);
  ASSERT_EQ(FOuvertures.size(), 1u);
  EXPECT_EQ(FOuvertures[0].Texte, QString());
  EXPECT_EQ(FOuvertures[0].LongueurMax, 32);
  EXPECT_EQ(Utilisateurs().Lire(FBruno).NomUtilisateur, u"Bruno Petit");
  FOuvertures.clear();
  FFrappes = {{true, "Accueil"}};
  F->EditerCellule(1, F->RangDe(1, Grp, FSecretariat), ColNom);
  ASSERT_EQ(FOuvertures.size(), 1u);
  EXPECT_EQ(FOuvertures[0].LongueurMax, 32);
  EXPECT_EQ(Groupes().Lire(FSecretariat).Nom, u"Accueil");
}

TEST_F(AdministrationUtilisateurs, MotDePasse) {
  auto F = Fiche();
  const TypeMotDePasseCrypte Avant = Utilisateurs().Lire(FAlice).MotDePasse;
  // The editor opens empty on a password that is set; a cancel keeps it.
  F->EditerCellule(1, F->RangDe(1, User, FAlice), ColMdp);
  ASSERT_EQ(FOuvertures.size(), 1u);
  EXPECT_EQ(FOuvertures[0].Texte, QString());
  EXPECT_EQ(FOuvertures[0].LongueurMax, 12);
  EXPECT_TRUE(FOuvertures[0].MotDePasse);
  EXPECT_TRUE(Utilisateurs().Lire(FAlice).MotDePasse == Avant);
  // Empty and 7 characters refused, each with its message, 8 accepted and upper-cased.
  FFrappes = {{true, ""}, {true, "abcdefg"}, {true, "abcdefgh"}};
  F->EditerCellule(1, F->RangDe(1, User, FAlice), ColMdp);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Vous devez obligatoirement saisir un mot de passe de 8 caractères minimum !",
                                            u"Le mot de passe doit comporter au moins 8 caractères !"}));
  EXPECT_EQ(Utilisateurs().Lire(FAlice).MotDePasse.GetValeur(), u"ABCDEFGH");
  // The option lifts the rule in a developer build only.
  OptionsCommunProduitsCourantes.autoriser_motdepasseadminvide = true;
  FMessages.clear();
  FFrappes = {{true, "court"}, {false, ""}};
  F->EditerCellule(1, F->RangDe(1, User, FAlice), ColMdp);
  OptionsCommunProduitsCourantes.autoriser_motdepasseadminvide = false;
  EXPECT_EQ(Utilisateurs().Lire(FAlice).MotDePasse.GetValeur(), CConstructionDeveloppeur ? u"COURT" : u"ABCDEFGH");
  EXPECT_EQ(FMessages.size(), CConstructionDeveloppeur ? 0u : 1u);
}

TEST_F(AdministrationUtilisateurs, LeSuperviseurEtLeGroupeAdministration) {
  auto F = Fiche();
  const Cardinal Spr = Utilisateurs().NumeroSuperviseur();
  const Cardinal Admin = Groupes().NumeroGroupeAdministration();
  const int RangSpr = F->RangDe(1, User, Spr);
  const TypeUtilisateur Avant = Utilisateurs().Lire(Spr);
  F->EditerCellule(1, RangSpr, ColCode);
  F->EditerCellule(1, RangSpr, ColNom);
  EXPECT_TRUE(FOuvertures.empty());
  EXPECT_EQ(FMessages, (std::vector<String>{u"Impossible de modifier le code de l'utilisateur 'Superviseur'",
                                            u"Impossible de modifier le nom de l'utilisateur 'Superviseur'"}));
  // His password can be changed here.
  FFrappes = {{true, "nouveau1"}};
  F->EditerCellule(1, F->RangDe(1, User, Spr), ColMdp);
  EXPECT_EQ(Utilisateurs().Lire(Spr).MotDePasse.GetValeur(), u"NOUVEAU1");
  // Never moved, and nobody moves into the administration group.
  FMessages.clear();
  F->DeposerLigne(1, F->RangDe(1, User, Spr), 1, F->RangDe(1, Grp, FSecretariat));
  F->DeposerLigne(1, F->RangDe(1, User, FAlice), 1, F->RangDe(1, Grp, Admin));
  EXPECT_EQ(GroupeDe(Spr), Admin);
  EXPECT_EQ(GroupeDe(FAlice), FSecretariat);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Impossible de déplacer l'utilisateur 'Superviseur'",
                                            u"Impossible de déplacer l'utilisateur 'Alice Martin' vers le groupe "
                                            u"'Administration'"}));
  EXPECT_EQ(Utilisateurs().Lire(Spr).LoginUtilisateur, Avant.LoginUtilisateur);

  // The administration group's rights are shown read-only and a click changes nothing.
  F->SelectionnerLigne(1, F->RangDe(1, Grp, Admin));
  EXPECT_FALSE(F->PanelAutorisations()->isHidden());
  EXPECT_EQ(F->LabelInformations()->text(), QStringLiteral("Les autorisations de ce groupe ne sont pas modifiables."));
  const auto& Cases = F->Gestion().Affichage().CasesDroits();
  ASSERT_FALSE(Cases.empty());
  for (TQVSkinCheckBox* C : Cases) EXPECT_FALSE(C->isEnabled()) << C->objectName().toStdString();
  const TBytes Droits = Groupes().Lire(Admin).Droits;
  // (A change of state is the box's click.)
  Cases.front()->SetState(cbUnchecked);
  EXPECT_EQ(Groupes().Lire(Admin).Droits, Droits);
}

TEST_F(AdministrationUtilisateurs, DroitsDUnGroupe) {
  auto F = Fiche();
  F->SelectionnerLigne(1, F->RangDe(1, Grp, FSecretariat));
  EXPECT_EQ(F->PanelTitreAutorisations()->Caption(), QStringLiteral("  Autorisations du groupe Secrétariat"));
  // The students' page first: its rights' tree is "Identité et responsables" > "Permettre la
  // création et la modification" > "Modifier les identifiants et mots de passe".
  ASSERT_EQ(F->ListeCategories()->RowCount(), 1 + 19);
  auto* Fiche = F->PanelDroits()->findChild<TQVSkinCheckBox*>(QStringLiteral("SBAccesFicheEleve"));
  ASSERT_NE(Fiche, nullptr);
  EXPECT_TRUE(Fiche->isEnabled());
  Fiche->SetState(cbUnchecked);
  TypeDroitsFonctionnels D = LireDroitsFonctionnelsGroupe(FSecretariat);
  EXPECT_FALSE(D.AccesFicheEleve);
  EXPECT_FALSE(D.ModifFicheEleve);
  EXPECT_FALSE(D.ModifLoginMDPEleve);
  EXPECT_TRUE(D.AccesPhotoEleve);
  EXPECT_TRUE(D.ModifPhotoEleve);
  // Checked again, it restores none of them.
  Fiche = F->PanelDroits()->findChild<TQVSkinCheckBox*>(QStringLiteral("SBAccesFicheEleve"));
  Fiche->SetState(cbChecked);
  D = LireDroitsFonctionnelsGroupe(FSecretariat);
  EXPECT_TRUE(D.AccesFicheEleve);
  EXPECT_FALSE(D.ModifFicheEleve);

  // The nurses' group has one category: no category list, the rights from the left edge.
  const Cardinal Infirmerie = Groupes().ChercherParNom(u"Infirmier(e)");
  ASSERT_NE(Infirmerie, 0u);
  F->SelectionnerLigne(1, F->RangDe(1, Grp, Infirmerie));
  EXPECT_TRUE(F->ListeCategories()->isHidden());
  EXPECT_EQ(F->PanelDroits()->parentWidget()->parentWidget()->parentWidget()->x(), 0);
  F->SelectionnerLigne(1, F->RangDe(1, Grp, FSecretariat));
  EXPECT_FALSE(F->ListeCategories()->isHidden());

  // A user's row shows his group's rights read-only.
  F->SelectionnerLigne(1, F->RangDe(1, User, FAlice));
  EXPECT_EQ(F->PanelTitreAutorisations()->Caption(), QStringLiteral("  Autorisations de l'utilisateur ALICE"));
  EXPECT_EQ(F->LabelInformations()->text(),
            QStringLiteral("Sélectionnez le groupe de cet utilisateur pour modifier ses autorisations"));
  for (TQVSkinCheckBox* C : F->Gestion().Affichage().CasesDroits()) EXPECT_FALSE(C->isEnabled());
}

TEST_F(AdministrationUtilisateurs, CreationDeGroupes) {
  auto F = Fiche();
  // A consultation group: the consultation mask without the absences of the week.
  FFrappes = {{true, ""}, {true, "Parents"}};
  F->BtnCreerGroupesClick(2);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Le nom ne doit pas être vide !"}));
  const Cardinal Parents = Groupes().ChercherParNom(u"Parents");
  ASSERT_NE(Parents, 0u);
  EXPECT_EQ(Groupes().Lire(Parents).Autorisations, GA_Consult);
  TypeDroitsFonctionnels Attendu = EnsembleEnDroitsFonctionnels(MasqueDroitsConsultation());
  ASSERT_TRUE(Attendu.AccesAbsenceSemaineConsult);
  Attendu.AccesAbsenceSemaineConsult = false;
  EXPECT_TRUE(EnsembleEnDroitsFonctionnels(TypeEnsembleDroitsFonctionnels::DeOctets(Groupes().Lire(Parents).Droits)) ==
              Attendu);
  EXPECT_FALSE(F->CreationGroupe());
  EXPECT_GT(F->RangDe(2, Grp, Parents), 0);
  // A modification group gets its mask unchanged; a cancelled name deletes the new group.
  FFrappes = {{true, "Intendance"}};
  F->BtnCreerGroupesClick(1);
  const Cardinal Intendance = Groupes().ChercherParNom(u"Intendance");
  ASSERT_NE(Intendance, 0u);
  EXPECT_EQ(TypeEnsembleDroitsFonctionnels::DeOctets(Groupes().Lire(Intendance).Droits), MasqueDroitsModification());
  const Cardinal Nombre = Groupes().NombreArticles();
  F->BtnCreerGroupesClick(1);
  EXPECT_EQ(Groupes().NombreArticles(), Nombre);
  EXPECT_TRUE(F->BtnGroupes(1)->isEnabled());
}

TEST_F(AdministrationUtilisateurs, LignesDeposees) {
  auto F = Fiche();
  // Onto another group, after the question.
  FReponse = mrNo;
  F->DeposerLigne(1, F->RangDe(1, User, FAlice), 2, F->RangDe(2, User, FChloe));
  EXPECT_EQ(GroupeDe(FAlice), FSecretariat);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0], u"Voulez-vous déplacer l'utilisateur 'Alice Martin' du groupe 'Secrétariat' vers le groupe "
                          u"'Lecteurs' ?");
  FReponse = mrYes;
  F->DeposerLigne(1, F->RangDe(1, User, FAlice), 2, F->RangDe(2, Grp, FLecteurs));
  EXPECT_EQ(GroupeDe(FAlice), FLecteurs);
  EXPECT_GT(F->RangDe(2, User, FAlice), 0);
  EXPECT_EQ(F->UtilisateurSelectionne(), FAlice);
  // Onto his own group: nothing asked.
  FMessages.clear();
  F->DeposerLigne(2, F->RangDe(2, User, FAlice), 2, F->RangDe(2, Grp, FLecteurs));
  EXPECT_TRUE(FMessages.empty());
  // Outside: a user deleted, the supervisor refused; a group moved onto the other list.
  F->DeposerLigne(2, F->RangDe(2, User, FAlice), 0, 0);
  EXPECT_EQ(FMessages.back(), u"Voulez-vous supprimer l'utilisateur 'Alice Martin' ?");
  EXPECT_FALSE(Utilisateurs().ArticleExiste(FAlice));
  EXPECT_EQ(F->RangDe(2, User, FAlice), 0);
  F->DeposerLigne(1, F->RangDe(1, User, Utilisateurs().NumeroSuperviseur()), 0, 0);
  EXPECT_EQ(FMessages.back(), u"Impossible de supprimer l'utilisateur 'Superviseur'");
  F->DeposerLigne(2, F->RangDe(2, Grp, FLecteurs), 1, 1);
  EXPECT_EQ(FMessages.back(), u"Voulez-vous affecter le groupe en modification ?");
  EXPECT_EQ(Groupes().Lire(FLecteurs).Autorisations, GA_Modif);
  EXPECT_GT(F->RangDe(1, Grp, FLecteurs), 0);
  // The ghost's colours.
  QColor Fond, Forme;
  TFicheAdministrationUtilisateurs::CouleursFantome(true, Fond, Forme);
  EXPECT_EQ(Fond, QColor(0, 128, 0));
  TFicheAdministrationUtilisateurs::CouleursFantome(false, Fond, Forme);
  EXPECT_EQ(Fond, QColor(255, 0, 0));
  EXPECT_EQ(Forme, QColor(255, 255, 255));
}

TEST_F(AdministrationUtilisateurs, AjoutDUnUtilisateur) {
  // A new user is named "<SANSNOM>" until his name is typed: the fixture's one is named first.
  GetServiceUtilisateur(FMagasin->GetNetBase()->GetListeProxies())->ModifierNom(FBruno, u"Bruno");
  auto F = Fiche();
  // From the group's first cell: login, then name, then password, one after the other.
  FFrappes = {{true, "dd"}, {true, "David"}, {true, "motdepasse"}};
  F->EditerCellule(1, F->RangDe(1, Grp, FSecretariat), ColCode);
  ASSERT_EQ(FOuvertures.size(), 3u);
  EXPECT_EQ(FOuvertures[0].Texte, QString());
  EXPECT_EQ(FOuvertures[1].Colonne, ColNom);
  EXPECT_EQ(FOuvertures[2].Colonne, ColMdp);
  const Cardinal David = Utilisateurs().ChercherParLoginEnClair(u"DD");
  ASSERT_NE(David, 0u);
  EXPECT_EQ(Utilisateurs().Lire(David).NomUtilisateur, u"David");
  EXPECT_EQ(GroupeDe(David), FSecretariat);
  EXPECT_FALSE(F->CreationUtilisateur());
  // A cancelled login deletes the user being created.
  const Cardinal Nombre = Utilisateurs().NombreArticles();
  F->EditerCellule(1, F->RangDe(1, Grp, FSecretariat), ColCode);
  EXPECT_EQ(Utilisateurs().NombreArticles(), Nombre);
  EXPECT_FALSE(F->CreationUtilisateur());
}

// A stream the import cannot read counts nothing; the lists are read again.
TEST_F(AdministrationUtilisateurs, RecuperationIllisible) {
  auto F = Fiche();
  bool Ajouter = false, MettreAJour = false;
  F->ChoisirSource = [&](TBytes& AFichier, bool& AAjouter, bool& AMettreAJour) {
    Ajouter = AAjouter;
    MettreAJour = AMettreAJour;
    AFichier = {1, 2, 3};
    return true;
  };
  F->BtnRecupereClick();
  EXPECT_TRUE(Ajouter && MettreAJour);
  EXPECT_EQ(FMessages, (std::vector<String>{u"Les utilisateurs déjà existants ont été mis à jour. Aucun nouvel "
                                            u"utilisateur n'a été récupéré."}));
  EXPECT_GT(F->RangDe(1, User, FAlice), 0);
  // Cancelled: nothing called, nothing shown.
  FMessages.clear();
  F->ChoisirSource = [](TBytes&, bool&, bool&) { return false; };
  F->BtnRecupereClick();
  EXPECT_TRUE(FMessages.empty());
}

// Opened from the menus: without the administrator's login nothing shows; already logged in,
// the screen is the current one while it is shown and is freed when closed.
TEST_F(AdministrationUtilisateurs, Ouverture) {
  OuvrirAdministrationUtilisateurs(nullptr, false);
  EXPECT_EQ(FicheAdministrationUtilisateursCourante(), nullptr);
  bool Vue = false;
  QTimer::singleShot(0, [&] {
    TFicheAdministrationUtilisateurs* F = FicheAdministrationUtilisateursCourante();
    ASSERT_NE(F, nullptr);
    Vue = F->isVisible();
    F->BtnFermer()->click();
  });
  OuvrirAdministrationUtilisateurs(nullptr, true);
  EXPECT_TRUE(Vue);
  EXPECT_EQ(FicheAdministrationUtilisateursCourante(), nullptr);
}

TEST(MessageRecuperationUtilisateurs, LignesEtSauts) {
  EXPECT_EQ(MessageRecuperationUtilisateurs(0, 0, 0, 0),
            u"Les utilisateurs déjà existants ont été mis à jour. Aucun nouvel utilisateur n'a été récupéré.");
  EXPECT_EQ(MessageRecuperationUtilisateurs(0, 0, 0, 2), u"\r\n2 utilisateurs ont été modifiés.");
  EXPECT_EQ(MessageRecuperationUtilisateurs(1, 0, 3, 1),
            u"1 groupe d'utilisateurs a été récupéré.\r\n3 utilisateurs ont été récupérés.\r\n1 utilisateur a été "
            u"modifié.");
}

}  // namespace
}  // namespace qv
