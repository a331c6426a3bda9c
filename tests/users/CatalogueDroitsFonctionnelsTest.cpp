/*
 * Checks the catalogue of functional rights against a small users base built in memory. Category
 * pages are created by number and initialised, then queried by key; values go from a page to a
 * TypeDroitsFonctionnels record through MettreAJourDroit and come back through
 * ActualiserDroitDeLaCategorie. The fixture publishes its base in the extension dictionary, a
 * state shared by the process, because the pages look up the nurses' group there and the display
 * tables take their rows from it. The last test builds those tables from groups, users and
 * assignments, reads them in index order and releases them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/Type_AffCategorieAutorisations.h"
#include "users/VltAdmin.h"
#include "users/VltDroitFonctionnelData.h"

namespace qv::essai {
namespace {

// A store that publishes the test's users base (the nurses' group and the display tables read
// the published one).
class TGestionBaseUtilisateursCatalogueEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TGestionBaseUtilisateursCatalogueEssai(TBaseXiUtilisateurs* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseXi() override { return FBase; }

 private:
  // Not owned: the fixture's base holds the object, so it has to outlive any use of this store
  // through the dictionary.
  TBaseXiUtilisateurs* FBase;
};

// Publishes FBase for the length of one test. The inherited part is built first, so FBase already
// exists when the constructor hands its pointer to the store.
class CatalogueDroitsTest : public BaseUtilisateursEssai {
 protected:
  CatalogueDroitsTest() {
    FStore = Creer<TGestionBaseUtilisateursCatalogueEssai>(FBase.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(FStore.get()));
  }
  // Runs before the inherited FBase is destroyed, so the dictionary does not keep a store pointing
  // at a dead base. Both calls also run when there is nothing left to undo: most tests build no
  // display table, and one has already removed the extension itself.
  ~CatalogueDroitsTest() override {
    LibererTablesAffichage();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  // Creates a page and initialises it, as the tests need both steps before any query. A category
  // without a page comes back null instead of being dereferenced, so the caller's assertion can
  // report it. AGroupe 0 means no group.
  static std::unique_ptr<TCategorieDroitsFonctionnels> Page(TypeCategoriesAutorisations ACategorie,
                                                            Cardinal AGroupe = 0) {
    std::unique_ptr<TCategorieDroitsFonctionnels> L = CreerCategorieDroitsFonctionnels(ACategorie, AGroupe);
    if (L) L->Init();
    return L;
  }
  // Copies the list into a vector so that a whole list can be compared in one expectation.
  static std::vector<String> Liste(const TypeListeString& AListe) {
    std::vector<String> L;
    for (Integer I = 0; I < AListe.Count(); ++I) L.push_back(AListe.GetElement(I));
    return L;
  }

  TRef<TGestionBaseUtilisateursCatalogueEssai> FStore;
};

// Every category, every right: 185 rights declared by 31 classes, keys unique in their category, each
// level's parent one level up, and each key written to a field that reads back under the same key.
TEST_F(CatalogueDroitsTest, LesTrenteEtUneCategoriesEtLeursCentQuatreVingtCinqDroits) {
  Integer LTotal = 0;
  // Relies on the categories being numbered without a gap from 0. LCA_Autres_Acces ends the loop
  // because it has a label but no page, as the last line of this test checks.
  for (int C = 0; C < LCA_Autres_Acces; ++C) {
    std::unique_ptr<TCategorieDroitsFonctionnels> L = Page(TypeCategoriesAutorisations(C));
    ASSERT_TRUE(L) << C;
    EXPECT_FALSE(L->GetLibelleCategorie().empty()) << C;
    LTotal += L->GetNombreDroitsTotal();
    std::set<String> LCles;
    for (Integer I = 0; I < L->GetNombreDroitsTotal(); ++I) {
      const String LCle = L->GetNomDroitFromIndex(I);
      // Keys are compared in upper case because the pages find them without regard to case: two
      // keys differing only by case would name the same right.
      EXPECT_TRUE(LCles.insert(MajusculesAscii(LCle)).second) << C << ' ' << StringVersUtf8(LCle);
      const TCategorieDroitsFonctionnels::TDroitFonctionnel* D = L->GetDroit(LCle);
      // A right at level 1 has no parent. Below it, the parent is looked up in the same page, so a
      // parent declared in another category would not be found.
      if (D->FNiveau > 1) EXPECT_EQ(L->GetDroit(D->FNomPere)->FNiveau, D->FNiveau - 1) << StringVersUtf8(LCle);
      else EXPECT_TRUE(D->FNomPere.empty()) << StringVersUtf8(LCle);

      // The value must differ from the field's default, otherwise the check for a changed record
      // below could not tell a written field from an untouched one. Hence 3 for a counter and true
      // for the others.
      const TypeValeurDroit LValeur =
          D->FTypeDroit == tdf_IntegerPUD ? TypeValeurDroit(Cardinal(3)) : TypeValeurDroit(true);
      // A fresh record for each key, so that a field written for an earlier key cannot hide one
      // that is not written for this key.
      TypeDroitsFonctionnels LDroits;
      EXPECT_TRUE(L->MettreAJourDroit(LCle, LValeur, LDroits));
      // The result of MettreAJourDroit is not enough, since it is also true for an unknown key.
      // The record itself has to have changed.
      EXPECT_FALSE(LDroits == TypeDroitsFonctionnels()) << StringVersUtf8(LCle);
      L->ActualiserDroitDeLaCategorie(LDroits);
      EXPECT_EQ(L->GetValeurDroit(LCle), LValeur) << StringVersUtf8(LCle);
    }
  }
  // 185 declared rights: the nurses' page repeats the 27 of the students' page and adds one.
  EXPECT_EQ(Page(LCA_Infirmerie)->GetNombreDroitsTotal(), 28);
  EXPECT_EQ(Page(LCA_Eleves)->GetNombreDroitsTotal(), 27);
  // The sum over the pages is 212, in which the 27 rights of the students' page count twice, once
  // there and once among the nurses' 28: 212 - 27 = 185.
  EXPECT_EQ(LTotal - 27, 185);
  EXPECT_FALSE(CreerCategorieDroitsFonctionnels(LCA_Autres_Acces, 0));
}

// The labels of the category list and those of the pages are two separate sets, and they differ:
// LCA_Notes has a capital in "Résultats" only in the list, and LCA_Dastrel is "DASTREL" there but
// "Dastrel" on its page. Numbers outside the categories, negative ones included, give an empty
// label and no exception.
TEST_F(CatalogueDroitsTest, LibellesDesCategories) {
  const struct {
    Integer FCategorie;
    const char16_t* FLibelle;
  } LCas[] = {{LCA_Eleves, u"Élèves"}, {LCA_Notes, u"Notes et Résultats"}, {LCA_Dastrel, u"DASTREL"},
              {LCA_Competences_Consult, u"Compétences"}, {LCA_Autres_Acces, u"Autre accès"},
              {32, u""}, {255, u""}, {-1, u""}};
  for (const auto& C : LCas) EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(C.FCategorie), C.FLibelle) << C.FCategorie;

  const struct {
    TypeCategoriesAutorisations FCategorie;
    const char16_t* FLibelle;
  } LPages[] = {{LCA_Absences, u"Absences et retards"}, {LCA_Notes, u"Notes et résultats"},
                {LCA_Orientations, u"Orientations"}, {LCA_Eleves_Professeurs_Consult, u"Données"},
                {LCA_Punitions_Consult, u"Punitions en consultation"}, {LCA_Dastrel, u"Dastrel"},
                {LCA_Infirmerie, u"Infirmerie"}};
  for (const auto& C : LPages) EXPECT_EQ(Page(C.FCategorie)->GetLibelleCategorie(), C.FLibelle) << int(C.FCategorie);

  // A label made of two texts joined by a blank.
  EXPECT_EQ(Page(LCA_Eleves)->GetLibelleDroit(u"EnvoiEMailResponsable"), u"Autoriser l'envoi d'Email aux responsables");
}

// ModifLoginMDPEleve, four levels deep, is indented 65 pixels and active only while its three
// ancestors are all checked; its own value is kept whatever they are.
TEST_F(CatalogueDroitsTest, ArbreEtActivationsDesDroits) {
  std::unique_ptr<TCategorieDroitsFonctionnels> L = Page(LCA_Eleves);
  EXPECT_EQ(L->GetDroit(u"ModifLoginMDPEleve")->FNomPere, u"ModifFicheEleve");
  // Level 1 gives 5 and level 4 gives 65. An unknown key gives 0, so 0 is not the indent of a
  // top-level right.
  EXPECT_EQ(L->GetDecalageDroit(u"ModifLoginMDPEleve"), 65);
  EXPECT_EQ(L->GetDecalageDroit(u"AccesDossierEleve"), 5);
  EXPECT_EQ(L->GetDecalageDroit(u"Inconnu"), 0);
  TypeListeString LDescendance;
  // An element left in the list beforehand shows that GetDescendanceDroit replaces the content
  // instead of adding to it.
  LDescendance.Ajouter(u"reste");
  L->GetDescendanceDroit(u"AccesFicheEleve", LDescendance);
  // Direct children only: ModifLoginMDPEleve, a child of ModifFicheEleve, is not listed under
  // AccesFicheEleve.
  EXPECT_EQ(Liste(LDescendance), std::vector<String>{u"ModifFicheEleve"});
  L->GetDescendanceDroit(u"AccesDossierEleve", LDescendance);
  EXPECT_EQ(LDescendance.Count(), 17);
  EXPECT_EQ(LDescendance.GetElement(0), u"AccesFicheEleve");
  EXPECT_EQ(LDescendance.GetElement(-1), u"AccesDossierEleveSanction");
  // An unknown key empties the list too, so the 17 elements of the previous call do not remain.
  L->GetDescendanceDroit(u"Inconnu", LDescendance);
  EXPECT_EQ(LDescendance.Count(), 0);

  // Each of the last three cases unchecks a single ancestor, which shows that any one of them is
  // enough to deactivate the right, however far above it stands.
  const struct {
    bool FDossier, FFiche, FModif, FActif;
  } LCas[] = {{true, true, true, true}, {false, true, true, false}, {true, false, true, false},
              {true, true, false, false}};
  for (const auto& C : LCas) {
    TypeDroitsFonctionnels LDroits;
    LDroits.AccesDossierEleve = C.FDossier;
    LDroits.AccesFicheEleve = C.FFiche;
    LDroits.ModifFicheEleve = C.FModif;
    LDroits.ModifLoginMDPEleve = true;
    L->ActualiserDroitDeLaCategorie(LDroits);
    EXPECT_EQ(L->GetActivationDroit(u"ModifLoginMDPEleve"), C.FActif) << C.FDossier << C.FFiche << C.FModif;
    EXPECT_EQ(L->GetValeurDroit(u"ModifLoginMDPEleve"), TypeValeurDroit(true));
    // A right without a parent stays active even when its own value is false, as in the second
    // case. Activation depends on the ancestors, not on the right itself.
    EXPECT_TRUE(L->GetActivationDroit(u"AccesDossierEleve"));
  }

  // Week counters: inactive under an unchecked parent, their values kept.
  std::unique_ptr<TCategorieDroitsFonctionnels> A = Page(LCA_Absences_Consult);
  EXPECT_EQ(A->GetNombreDroitsInteger(), 2);
  EXPECT_EQ(A->GetNombreDroitsBoolean(), 4);
  TypeDroitsFonctionnels LDroits;
  // The keys of the two counters differ from the names of their fields: SemainePrecedente is
  // stored in NbSemainesAvantConsult and SemaineSuivante in NbSemainesApresConsult.
  EXPECT_TRUE(A->MettreAJourDroit(u"SemainePrecedente", Cardinal(4), LDroits));
  EXPECT_TRUE(A->MettreAJourDroit(u"SemaineSuivante", Cardinal(2), LDroits));
  EXPECT_EQ(LDroits.NbSemainesAvantConsult, 4u);
  EXPECT_EQ(LDroits.NbSemainesApresConsult, 2u);
  LDroits.AccesAbsenceSemaineConsult = true;
  A->ActualiserDroitDeLaCategorie(LDroits);
  EXPECT_TRUE(A->GetActivationDroit(u"SemainePrecedente"));
  LDroits.AccesAbsenceSemaineConsult = false;
  // The page is refreshed from the record after the parent changes, and the activations are read
  // only after that.
  A->ActualiserDroitDeLaCategorie(LDroits);
  EXPECT_FALSE(A->GetActivationDroit(u"SemainePrecedente"));
  EXPECT_FALSE(A->GetActivationDroit(u"SemaineSuivante"));
  EXPECT_EQ(A->GetValeurDroit(u"SemainePrecedente"), TypeValeurDroit(Cardinal(4)));
  EXPECT_EQ(A->GetTypeDroit(u"SemaineSuivante"), tdf_IntegerPUD);
}

// A redeclared key keeps its place with the new attributes and a value back to False; the
// queries by key answer empty values for an unknown key.
TEST_F(CatalogueDroitsTest, DeclarationEtRequetesParCle) {
  std::unique_ptr<TCategorieDroitsFonctionnels> L = Page(LCA_Services);
  // Set to true first, so that the False read after the redeclaration proves a reset and not a
  // value that was never set.
  L->SetValeurDroit(u"AccesService", true);
  // The key differs only by case, so it replaces AccesService instead of adding a third right. The
  // page keeps two rights, the first now spelled as in the new declaration.
  L->AjouterDroitSansDescendance(u"accesservice", u"Autre", 2, false, u"X", tdf_IntegerPUD);
  EXPECT_EQ(L->GetNombreDroitsTotal(), 2);
  EXPECT_EQ(L->GetNomDroitFromIndex(0), u"accesservice");
  EXPECT_EQ(L->GetLibelleDroit(u"AccesService"), u"Autre");
  // The reset value is the boolean False even though the right is now declared as tdf_IntegerPUD.
  EXPECT_EQ(L->GetValeurDroit(u"AccesService"), TypeValeurDroit(false));
  EXPECT_FALSE(L->GetVisibiliteDroit(u"AccesService"));
  L->AjouterDroitSansDescendance(u"Profond", u"Profond", 5, true, u"", tdf_Boolean);
  // A level of 5 gives no indent, the same answer as for an unknown key.
  EXPECT_EQ(L->GetDecalageDroit(u"Profond"), 0);

  // With three rights the valid indexes are 0 to 2. Here -1 is out of range, unlike in the lists,
  // where it gives the last element.
  EXPECT_EQ(L->GetNomDroitFromIndex(-1), u"");
  EXPECT_EQ(L->GetNomDroitFromIndex(3), u"");
  // GetDroit is the query that tells an unknown key apart: the empty label, the False value and
  // tdf_Boolean below could also belong to a declared right.
  EXPECT_EQ(L->GetDroit(u"Inconnu"), nullptr);
  EXPECT_EQ(L->GetLibelleDroit(u"Inconnu"), u"");
  EXPECT_FALSE(L->GetVisibiliteDroit(u"Inconnu"));
  EXPECT_FALSE(L->GetActivationDroit(u"Inconnu"));
  EXPECT_EQ(L->GetTypeDroit(u"Inconnu"), tdf_Boolean);
  EXPECT_EQ(L->GetValeurDroit(u"Inconnu"), TypeValeurDroit(false));
  // Setting the value of an unknown key does not declare it, so the count stays at 3.
  L->SetValeurDroit(u"Inconnu", true);
  EXPECT_EQ(L->GetNombreDroitsTotal(), 3);
}

// The result tells whether the key was empty, not whether a field was written: an unknown key
// returns true and leaves the record as it was.
TEST_F(CatalogueDroitsTest, MettreAJourDroit) {
  const TypeDroitsFonctionnels LVide;
  std::unique_ptr<TCategorieDroitsFonctionnels> E = Page(LCA_Eleves);
  TypeDroitsFonctionnels LDroits;
  EXPECT_TRUE(E->MettreAJourDroit(u"Inconnu", true, LDroits));
  EXPECT_FALSE(E->MettreAJourDroit(u"", true, LDroits));
  // This key belongs to the nurses' page only. Here it is accepted like any unknown key, and the
  // comparison with LVide covers all three calls.
  EXPECT_TRUE(E->MettreAJourDroit(u"ConsultationMenuCantine", true, LDroits));
  EXPECT_EQ(LDroits, LVide);
  // Keys are found without regard to case; a hidden right is written like the others.
  EXPECT_TRUE(E->MettreAJourDroit(u"modifFICHEeleve", true, LDroits));
  EXPECT_TRUE(LDroits.ModifFicheEleve);
  EXPECT_FALSE(E->GetVisibiliteDroit(u"AccesAbsenceNONVS"));
  // The field's name does not follow from the key: this hidden right writes SaisieAbsence. Writing
  // false clears the field again, so the update is not limited to granting rights.
  EXPECT_TRUE(E->MettreAJourDroit(u"AccesAbsenceNONVS", true, LDroits));
  EXPECT_TRUE(LDroits.SaisieAbsence);
  EXPECT_TRUE(E->MettreAJourDroit(u"AccesAbsenceNONVS", false, LDroits));
  EXPECT_FALSE(LDroits.SaisieAbsence);

  std::unique_ptr<TCategorieDroitsFonctionnels> I = Page(LCA_Internet);
  EXPECT_EQ(I->GetNombreDroitsBoolean(), 4);
  EXPECT_EQ(I->GetNombreDroitsTotal(), 5);
  EXPECT_TRUE(I->MettreAJourDroit(u"SaisieFournituresScolaires", true, LDroits));
  EXPECT_TRUE(LDroits.SaisieFournituresScolaires);

  // The nurses' page writes the students' rights and its own.
  std::unique_ptr<TCategorieDroitsFonctionnels> N = Page(LCA_Infirmerie);
  TypeDroitsFonctionnels LInfirmerie;
  EXPECT_TRUE(N->MettreAJourDroit(u"ConsultationMenuCantine", true, LInfirmerie));
  EXPECT_TRUE(N->MettreAJourDroit(u"AccesDossierEleve", true, LInfirmerie));
  EXPECT_TRUE(LInfirmerie.ConsultMenuCantine);
  EXPECT_TRUE(LInfirmerie.AccesDossierEleve);
  EXPECT_FALSE(N->MettreAJourDroit(u"", true, LInfirmerie));
}

// "Dispense" is shown, and "Accès aux dossiers élèves" and "Santé" locked, only for the group
// named "Infirmier(e)".
TEST_F(CatalogueDroitsTest, VisibiliteEtVerrousDuGroupeInfirmerie) {
  const Cardinal LSurveillants = CreerGroupe(u"Surveillants", GA_Modif);
  const Cardinal LInfirmiers = CreerGroupe(u"Infirmier(e)", GA_Modif);
  for (TypeCategoriesAutorisations C : {LCA_Eleves, LCA_Infirmerie}) {
    for (Cardinal G : {Cardinal(0), LSurveillants, LInfirmiers}) {
      const bool LInfirmerie = G == LInfirmiers;
      // The page is built anew for each group, because the group is given at creation.
      std::unique_ptr<TCategorieDroitsFonctionnels> L = Page(C, G);
      EXPECT_EQ(L->GetVisibiliteDroit(u"AccesDossierEleveDispense"), LInfirmerie) << int(C) << ' ' << G;
      EXPECT_EQ(L->EstDroitVerrouille(u"AccesDossierEleve"), LInfirmerie) << int(C) << ' ' << G;
      EXPECT_EQ(L->EstDroitVerrouille(u"AccesDossierEleveInfirmerie"), LInfirmerie) << int(C) << ' ' << G;
      EXPECT_FALSE(L->EstDroitVerrouille(u"AccesFicheEleve"));
      EXPECT_FALSE(L->EstDroitVerrouille(u"Inconnu"));
      // The count leaves out hidden rights. Of the students' 27, AccesAbsenceNONVS is hidden in
      // any group and "Dispense" outside the nurses' group, which gives 25, or 26 for the nurses.
      // The nurses' page has one more in both cases.
      EXPECT_EQ(L->GetNombreDroitsBoolean(), (C == LCA_Infirmerie ? 26 : 25) + (LInfirmerie ? 1 : 0));
    }
  }
  EXPECT_FALSE(Page(LCA_Absences, LInfirmiers)->EstDroitVerrouille(u"AccesAbsences"));
  // Without a published users base there is no nurses' group.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_FALSE(Page(LCA_Eleves, LInfirmiers)->EstDroitVerrouille(u"AccesDossierEleve"));
}

// The lists accept -1 for the last element, but an index equal to Count raises ERangeError.
TEST_F(CatalogueDroitsTest, ListesDeCategories) {
  TypeListeCategoriesAutorisations L = TListeCategoriesGroupeConsult::GetListe();
  EXPECT_EQ(L.Count(), 11);
  EXPECT_EQ(L.GetElement(0), LCA_Eleves_Professeurs_Consult);
  EXPECT_EQ(L.GetElement(-1), LCA_Stage_Consult);
  EXPECT_THROW(L.GetElement(11), ERangeError);
  EXPECT_EQ(TListeCategoriesGroupeModif::GetListe().Count(), 19);
  // Taken before the append below, which must leave it at 11 elements: a copy does not follow
  // later changes to its source.
  const TypeListeCategoriesAutorisations LCopie = L;
  L.AjouterListe(TListeCategorieInfirmerie::GetListe());
  EXPECT_EQ(L.Count(), 12);
  EXPECT_EQ(L.GetElement(-1), LCA_Infirmerie);
  EXPECT_EQ(LCopie.Count(), 11);
  // Replaces the 12 elements rather than adding two to them.
  L.AffecterTableau({LCA_Dastrel, LCA_Exports});
  EXPECT_EQ(L.Count(), 2);
  EXPECT_EQ(L.GetElement(0), LCA_Dastrel);
}

// The display tables: groups by name each followed by their users by login, "<SANSNOM>" first;
// no row for a GA_ModifRestreinte group or its members, for the guest, or for a user without a
// group in the current profile.
TEST_F(CatalogueDroitsTest, TablesAffichage) {
  const Cardinal LProfil = CreerProfil(u"MonoProfil", u"49500");
  const Cardinal LAutreProfil = CreerProfil(u"Autre", u"49501");
  // The rows depend on the current profile, so it is set before the tables are built. Eve,
  // assigned only in the other profile, gets no row.
  Profils().SetNumeroProfilCourant(LProfil);
  // Groups are created out of name order, and the logins are chosen against the names: Carl has
  // AAA and Bob BBB, so sorting users by name or by creation would give another result.
  // "<SANSNOM>" has the last login, ZZZ, yet must come first.
  const Cardinal LZeta = CreerGroupe(u"Zeta", GA_Modif);
  const Cardinal LAlpha = CreerGroupe(u"Alpha", GA_Admin);
  const Cardinal LConsult = CreerGroupe(u"Lecteurs", GA_Consult);
  const Cardinal LRestreint = CreerGroupe(u"Restreint", GA_ModifRestreinte);
  const Cardinal LBob = CreerUtilisateur(u"Bob", u"BBB");
  const Cardinal LSansNom = CreerUtilisateur(u"<SANSNOM>", u"ZZZ");
  const Cardinal LCarl = CreerUtilisateur(u"Carl", u"AAA");
  const Cardinal LInvite = CreerUtilisateur(u"Invité", u"INV");
  const Cardinal LDan = CreerUtilisateur(u"Dan", u"DDD");
  const Cardinal LEve = CreerUtilisateur(u"Eve", u"EEE");
  const Cardinal LFay = CreerUtilisateur(u"Fay", u"FFF");
  Affecter(LProfil, LBob, LZeta);
  Affecter(LProfil, LSansNom, LZeta);
  Affecter(LProfil, LCarl, LZeta);
  Affecter(LProfil, LInvite, LAlpha);
  Affecter(LProfil, LDan, LRestreint);
  Affecter(LAutreProfil, LEve, LAlpha);
  Affecter(LProfil, LFay, LConsult);

  ConstruireTablesAffichage();
  using TLigne = std::pair<TypeGenreAdministre, Cardinal>;
  // Reads the rows in the order of the display index and keeps the kind and number of each, since
  // a number alone does not tell a group from a user.
  const auto Lignes = [](TXiAffichageUtilisateur* T) {
    std::vector<TLigne> L;
    for (Cardinal N : T->IndexAffichage->ListeNumeros()) {
      const TypeAffichageUtilisateur R = T->Lire(N);
      EXPECT_TRUE(R.EstExtrait);
      L.emplace_back(R.GenreR2, R.NumeroR2);
    }
    return L;
  };
  ASSERT_TRUE(TableAffichageDeListe(1));
  // Administration and modification groups share list 1, and consultation groups are in list 2.
  // Alpha keeps its row although its only member in this profile, the guest, has none.
  EXPECT_EQ(Lignes(TableAffichageDeListe(1)),
            (std::vector<TLigne>{{Grp, LAlpha}, {Grp, LZeta}, {User, LSansNom}, {User, LCarl}, {User, LBob}}));
  EXPECT_EQ(Lignes(TableAffichageDeListe(2)), (std::vector<TLigne>{{Grp, LConsult}, {User, LFay}}));
  EXPECT_EQ(TableAffichageDeListe(0), nullptr);
  EXPECT_EQ(TableAffichageDeListe(3), nullptr);

  TXiAffichageUtilisateur* T = TableAffichageDeListe(1);
  // The row is found through the index on kind and number, so only these two fields of the key are
  // filled in.
  TypeAffichageUtilisateur LCle;
  LCle.GenreR2 = User;
  LCle.NumeroR2 = LSansNom;
  const TypeAffichageUtilisateur LSansNomLigne = T->Lire(T->NumeroDeCle(T->IndexParGenreEtNumero, LCle));
  EXPECT_EQ(LSansNomLigne.RangR2, 0u);
  EXPECT_EQ(LSansNomLigne.NumeroGroupe, LZeta);
  // The rank counts from 1 over all the groups by name, including Lecteurs, shown in the other
  // list, and Restreint, which has no row. It is therefore not a position within this table.
  EXPECT_EQ(LSansNomLigne.RangGroupe, 4u);  // Alpha, Lecteurs, Restreint, Zeta

  // A group that does not exist fails as its read does; a rebuild starts from empty tables.
  EXPECT_THROW(AjouterGroupeAffiche(999), EExceptionArticleInexistant);
  ConstruireTablesAffichage();
  // Still 2 rows after the second build; adding to the old content would give 4.
  EXPECT_EQ(Lignes(TableAffichageDeListe(2)).size(), 2u);
  LibererTablesAffichage();
  EXPECT_EQ(TableAffichageDeListe(1), nullptr);
}

}  // namespace
}  // namespace qv::essai
