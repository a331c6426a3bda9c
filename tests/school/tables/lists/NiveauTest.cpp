// Streams, levels and marks-statement layouts: the statistics labels, the built-in levels and
// their order, the layouts' defaults, and the built-in numbers across rollbacks.
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/Type_GenreNotation.h"

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

#include "tests/school/tables/core/AideOriginesPredefinies.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_Entete.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Labels match whole, after outer spaces are dropped and case is ignored, accented capitals
// included: " 1ère s " and "6ÈME" are both recognised.
TEST(Filieres, OrigineDeLibelle) {
  EXPECT_EQ(OrigineFiliereDeLibelle(u" 1ère s "), OCF_Pre_Lycee_1ereS);
  EXPECT_EQ(OrigineFiliereDeLibelle(u"6ÈME"), OCF_Pre_College_6eme);
  EXPECT_EQ(OrigineFiliereDeLibelle(u"Autres niveaux de second cycle professionnel"), OCF_Pre_Pro_AutresPro);
  EXPECT_EQ(OrigineFiliereDeLibelle(u"1ere S"), OCF_Utilisateur);  // accents count
  // A label that matches no built-in stream, even a close one such as "Terminale X", falls back to
  // the user origin; nothing is thrown.
  EXPECT_EQ(OrigineFiliereDeLibelle(u"Terminale X"), OCF_Utilisateur);
  EXPECT_EQ(OrigineFiliereDeLibelle(u""), OCF_Utilisateur);
}

// A stream is protected by the origin stored in its record. No registration step is needed, unlike
// for the exams, where the number must be added to a list.
TEST(Filieres, SeulesLesFilieresUtilisateurSontModifiables) {
  TXiFiliere LFilieres;
  const Cardinal LPredefinie = CreerArticleDOrigine(LFilieres, &TypeFiliere::LibelleCourt, u"TS", OCF_Pre_Lycee_TerS);
  const Cardinal LUtilisateur = CreerArticleDOrigine(LFilieres, &TypeFiliere::LibelleCourt, u"Autre", OCF_Utilisateur);
  EXPECT_FALSE(LFilieres.EstModifiable(LPredefinie));
  EXPECT_FALSE(LFilieres.EstSupprimable(LPredefinie));
  EXPECT_TRUE(LFilieres.EstModifiable(LUtilisateur));
  EXPECT_TRUE(LFilieres.EstSupprimable(LUtilisateur));
  EXPECT_FALSE(LFilieres.EstSupprimable(999));  // a missing stream is neither
  // The record read here serves as a template: passing a changed copy to Creer makes a new stream
  // and leaves the one in LUtilisateur alone.
  TypeFiliere L = LFilieres.Lire(LUtilisateur);
  // The short label "Autre" already exists, but uniqueness is judged together with the kind, so
  // the same label is accepted under Lycee.
  L.Genre = Lycee;  // another kind: the label may repeat, the built-in origin may not
  EXPECT_NE(LFilieres.Creer(L), 0u);
  L.OrigineCreation = OCF_Pre_Lycee_TerS;
  // The new label rules out a label clash, which leaves the repeated origin OCF_Pre_Lycee_TerS as
  // the cause of the refusal.
  L.LibelleCourt = u"TS bis";
  EXPECT_ANY_THROW(LFilieres.Creer(L));
}

// Holds a level table with the seven built-in levels created and registered. FPredefinis keeps
// their numbers by origin, so tests compare against what was created.
class Niveaux : public testing::Test {
 protected:
  Niveaux() {
    // The built-in levels, as the built-in-articles manager makes them.
    const char16_t* cLibelles[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE"};
    // Origin 0 is the user origin, so built-in origins start at 1 while the label array starts at
    // 0. Origin 3, for instance, takes cLibelles[2], "4EME".
    for (Integer K = 1; K <= 7; ++K) {
      const auto LOrigine = static_cast<TypeOrigineCreationNiveau>(K);
      FPredefinis[K] = Niveau(cLibelles[K - 1], LOrigine);
      // Creating the record is not enough: name and origin lookups answer from the numbers
      // registered here, as NumerosPredefinisSuiventLesTransactions shows by clearing one.
      FNiveaux.SetNiveauPredefini(LOrigine, FPredefinis[K]);
    }
  }
  Cardinal Niveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
    return CreerArticleDOrigine(FNiveaux, &TypeNiveau::Libelle, ALibelle, AOrigine);
  }

  TXiNiveau FNiveaux;
  // Slot 0 is not filled and keeps the value 0, since no built-in level has that origin.
  Cardinal FPredefinis[8] = {};
};

TEST_F(Niveaux, NiveauDeNom) {
  struct TCas {
    const char16_t* FTexte;
    Integer FOrigine;  // 0: none
  };
  // Names are recognised by how they begin, not by comparison with the stored label: "Seconde" and
  // "sec. pro" both lead to origin 5, stored as "2NDE", and "5ème A" leads to origin 2. "Se" is
  // too short to decide, and a number spelled out, as in "Cinq", is not understood.
  const TCas LCas[] = {{u"Seconde", 5}, {u"sec. pro", 5}, {u"terminale", 7}, {u"Terminale S", 7}, {u"Cinq", 0},
                       {u"5ème A", 2},  {u"1ère", 6},     {u"Se", 0},        {u"", 0},            {u"CAP", 0}};
  for (const TCas& C : LCas)
    EXPECT_EQ(FNiveaux.NiveauDeNom(C.FTexte), C.FOrigine ? FPredefinis[C.FOrigine] : 0u)
        << StringVersUtf8(C.FTexte);
}

TEST_F(Niveaux, LibellesOriginesEtProtection) {
  // A level with the user origin, used below as the counterpart to each built-in case.
  const Cardinal LUtilisateur = Niveau(u"CAP 1");
  // With true, a built-in level gets a suffix in brackets. Level number and origin are both 3 in
  // this fixture. A user level gets no suffix even when it is asked for, and an unknown number
  // gives an empty label.
  const String LLibelle = FNiveaux.LibelleNiveau(FPredefinis[3], true);
  EXPECT_EQ(LLibelle, u"4EME (3)");
  EXPECT_EQ(FNiveaux.LibelleNiveau(FPredefinis[3], false), u"4EME");
  EXPECT_EQ(FNiveaux.LibelleNiveau(LUtilisateur, true), u"CAP 1");
  EXPECT_EQ(FNiveaux.LibelleNiveau(999, true), u"");

  EXPECT_EQ(FNiveaux.Niveau4eme(), FPredefinis[3]);
  EXPECT_EQ(FNiveaux.NiveauTerminale(), FPredefinis[7]);
  // Origins 0 and 8 lie just outside the built-in range 1 to 7, and both give 0, meaning no level.
  EXPECT_EQ(FNiveaux.NiveauDOrigine(0), 0u);
  EXPECT_EQ(FNiveaux.NiveauDOrigine(8), 0u);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(FPredefinis[6]), OCN_Pre_1ERE);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(LUtilisateur), OCN_Utilisateur);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(0), OCN_Utilisateur);
  // The boundary between the two groups lies between origins 4 and 5. The user level is not
  // counted as lycée, whatever its label says.
  EXPECT_TRUE(FNiveaux.EstNiveauCollege(FPredefinis[4]));
  EXPECT_FALSE(FNiveaux.EstNiveauCollege(FPredefinis[5]));
  EXPECT_TRUE(FNiveaux.EstNiveauLycee(FPredefinis[5]));
  EXPECT_FALSE(FNiveaux.EstNiveauLycee(LUtilisateur));

  EXPECT_FALSE(FNiveaux.EstModifiable(FPredefinis[1]));
  EXPECT_FALSE(FNiveaux.EstSupprimable(FPredefinis[7]));
  EXPECT_TRUE(FNiveaux.EstSupprimable(LUtilisateur));
  // A number without a level is reported as not deletable, so a true answer also implies that the
  // level exists.
  EXPECT_FALSE(FNiveaux.EstSupprimable(999));

  EXPECT_EQ(FNiveaux.ChercherParLibelle(u"CAP 1"), LUtilisateur);
  // Gives 0 until a level with an empty label exists, then that level's number.
  // ChercherParLibelleNonVide refuses the empty text even when such a level is there to be found.
  EXPECT_EQ(FNiveaux.GetNiveauSansLibelle(), 0u);
  const Cardinal LSansLibelle = Niveau(u"");
  EXPECT_EQ(FNiveaux.GetNiveauSansLibelle(), LSansLibelle);
  EXPECT_EQ(FNiveaux.ChercherParLibelleNonVide(u""), 0u);

  // Starts from a zeroed record so that the options seen below can only come from
  // InitialiserContenu. The sets are compared whole, so an extra default option fails as much as a
  // missing one.
  TypeNiveau LNouveau{};
  FNiveaux.InitialiserContenu(LNouveau);
  EXPECT_EQ(LNouveau.OptionsDemandeFamille,
            TypeOptionsDemandeFamille({ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecCommentaireFamille}));
  EXPECT_EQ(LNouveau.OptionsDecisionOrientation,
            TypeOptionsDecisionOrientation(
                {ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil}));
}

TEST_F(Niveaux, LesNiveauxPredefinisPassentDAbordDansLeTroisiemeIndex) {
  // The user levels are created in the reverse of the expected order, so a walk by creation number
  // could not pass.
  const Cardinal LB = Niveau(u"b user"), LA = Niveau(u"A user"), LZero = Niveau(u"0 avant tout");
  std::vector<Cardinal> LOrdre;
  TypeParcoursXi LParcours;
  // Suivant moves to the next entry before FNumero is read, so the parcours has no current level
  // until the first successful call.
  FNiveaux.InitialiserParcoursIndex(FNiveaux.FIndexOrdre, LParcours);
  while (FNiveaux.Suivant(LParcours)) LOrdre.push_back(LParcours.FNumero);
  // Built-in levels come first, by origin. User levels follow by label without regard to case,
  // digits before letters: "0 avant tout", "A user", "b user". Although "0" sorts before "1ERE" as
  // text, it still comes after all seven built-in levels.
  const std::vector<Cardinal> LAttendu = {FPredefinis[1], FPredefinis[2], FPredefinis[3], FPredefinis[4],
                                          FPredefinis[5], FPredefinis[6], FPredefinis[7], LZero, LA, LB};
  EXPECT_EQ(LOrdre, LAttendu);
}

TEST_F(Niveaux, NumerosPredefinisSuiventLesTransactions) {
  // The user origin and a value past the last built-in origin have no slot to hold a number, so
  // both are refused with ERangeError.
  EXPECT_THROW(FNiveaux.SetNiveauPredefini(OCN_Utilisateur, 5), ERangeError);
  EXPECT_THROW(FNiveaux.SetNiveauPredefini(static_cast<TypeOrigineCreationNiveau>(8), 5), ERangeError);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(5), OCN_Pre_2ND);  // unchanged by the refusals

  TypeTransactionXi LTransaction = FNiveaux.DebuterTransaction();
  // Registering 0 clears the slot. The level's own record is untouched, yet NiveauDeNom stops
  // finding it.
  FNiveaux.SetNiveauPredefini(OCN_Pre_2ND, 0);
  EXPECT_EQ(FNiveaux.NiveauDeNom(u"2nde"), 0u);
  // With a cleared slot holding 0, a plain search for the number 0 would match that slot; 0 must
  // be answered as a user origin all the same.
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(0), OCN_Utilisateur);  // an unset entry names no level
  // The registered numbers take part in the transaction, so cancelling brings back the cleared
  // slot as well.
  LTransaction.Annuler();
  EXPECT_EQ(FNiveaux.NiveauDeNom(u"2nde"), FPredefinis[5]);

  // Emptying the table must clear the registered numbers too, or lookups would keep returning
  // levels that are gone.
  FNiveaux.Vider();
  EXPECT_EQ(FNiveaux.NiveauDeNom(u"2nde"), 0u);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(FPredefinis[5]), OCN_Utilisateur);
  EXPECT_EQ(FNiveaux.OrigineDeNiveau(0), OCN_Utilisateur);
}

class Maquettes : public testing::Test {
 protected:
  // FMaquettes is given the address of FEntetes, so FEntetes must be declared first: members are
  // built in declaration order and destroyed in reverse, and the header table then outlives the
  // layouts.
  Maquettes() : FMaquettes(&FEntetes) {
    FEntetes.DeclarerReferences();
    FMaquettes.DeclarerReferences();
    TXiEntete::TEnregistrement LEntete{};
    FEntetePrincipale = FEntetes.Creer(LEntete);
    // The function reads FEntetePrincipale when it is called, so a later change of that field is
    // seen. It captures this and must not be used after the fixture is gone.
    FMaquettes.SetLectureEntetePrincipale([this] { return FEntetePrincipale; });
  }
  Cardinal Maquette(const char16_t* ALibelle, TypeOrigineCreationMaquetteReleve AOrigine) {
    return CreerArticleDOrigine(FMaquettes, &TypeMaquetteReleve::Libelle, ALibelle, AOrigine);
  }

  TXiEntete FEntetes;
  TXiMaquetteReleve FMaquettes;
  Cardinal FEntetePrincipale = 0;
};

TEST_F(Maquettes, UneNouvelleMaquetteNommeLEntetePrincipaleEtAfficheLAdresse) {
  TypeMaquetteReleve L{};
  // The main header's number reaches the new layout through the function set in the fixture.
  FMaquettes.InitialiserContenu(L);
  EXPECT_EQ(L.NumeroEntete, FEntetePrincipale);
  EXPECT_EQ(L.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(L.OrigineCreation, OCMR_Utilisateur);
  EXPECT_EQ(L.TitreReleve, u"Relevé du <<Période>>");
  EXPECT_EQ(L.NomEntete, u"QUORVALE");
  EXPECT_EQ(L.NomSignataire, u"Le Chef d'établissement");
  EXPECT_EQ(L.NomCoSignataire, u"Le Chef d'Etablissement-Adjoint");
  EXPECT_TRUE(L.AfficherEnteteEtablissement && L.AfficherNaissance && L.AfficherEffectif && L.AfficherCommentaire &&
              L.AfficherCoefficients && L.AfficherAbsence && L.AfficherRetard && L.OrientationPortrait);
  EXPECT_FALSE(L.AfficherSignature || L.AfficherNomCoSignataire || L.AfficherCoSignature || L.AfficherRegime ||
               L.AfficherCompetences);
  // Covers the footer blocks from the first to the last enumerator, each without a frame and on a
  // white background (0xFFFFFF).
  for (Integer B = BPR_VieScolaire; B <= BPR_Appreciation; ++B) {
    EXPECT_FALSE(L.EsthetiqueReleve[static_cast<TypeBlocsPiedDeReleve>(B)].AvecCadre);
    EXPECT_EQ(L.EsthetiqueReleve[static_cast<TypeBlocsPiedDeReleve>(B)].CouleurFond, 0xFFFFFF);
  }
  L.Libelle = u"Trimestre";
  // Shows that the initialised record is accepted once it has a label, so the refusal below is due
  // to the header number alone.
  EXPECT_NE(FMaquettes.Creer(L), 0u);
  L.Libelle = u"Sans entête";
  L.NumeroEntete = 0;  // a layout prints under a header
  EXPECT_ANY_THROW(FMaquettes.Creer(L));
}

TEST_F(Maquettes, LaMaquetteStandardProtegeeEtGardee) {
  const Cardinal LStandard = Maquette(u"Standard", OCMR_Pre_Standard);
  const Cardinal LUtilisateur = Maquette(u"Brevet blanc", OCMR_Utilisateur);
  // The label is new, so the refusal comes from the origin: one layout at most may hold
  // OCMR_Pre_Standard.
  EXPECT_ANY_THROW(Maquette(u"Autre standard", OCMR_Pre_Standard));
  EXPECT_FALSE(FMaquettes.EstModifiable(LStandard));
  EXPECT_FALSE(FMaquettes.EstSupprimable(LStandard));
  EXPECT_TRUE(FMaquettes.EstSupprimable(LUtilisateur));
  EXPECT_FALSE(FMaquettes.EstSupprimable(999));
  EXPECT_EQ(FMaquettes.NumeroDOrigine(OCMR_Pre_Standard), LStandard);

  // Set before the transaction opens, so the rollback has to return to LStandard and not to an
  // empty value.
  FMaquettes.SetNumeroMaquetteStandard(LStandard);
  TypeTransactionXi LTransaction = FMaquettes.DebuterTransaction();
  FMaquettes.SetNumeroMaquetteStandard(LUtilisateur);
  LTransaction.Annuler();
  EXPECT_EQ(FMaquettes.GetNumeroMaquetteStandard(), LStandard);
  FMaquettes.Vider();
  EXPECT_EQ(FMaquettes.GetNumeroMaquetteStandard(), 0u);

  // Outer spaces and case are ignored, but the rest of the label must match in full, so "Standard
  // 2" is not the standard layout.
  EXPECT_TRUE(EstLibelleMaquetteStandard(u"  sTANDARD "));
  EXPECT_FALSE(EstLibelleMaquetteStandard(u"Standard 2"));
}

TEST(GenreNotation, Libelles) {
  const char16_t* cAttendus[] = {u"Indéterminée", u"Trimestrielle", u"Semestrielle", u"Continue", u"Multiple"};
  // The enumerators serve directly as indexes, so the expected labels must stay in the order of
  // the enum. The value 5 is the first one past Multiple and is refused.
  for (Integer G = Aucun; G <= Multiple; ++G)
    EXPECT_EQ(LibelleGenreNotation(static_cast<TypeGenreNotation>(G)), cAttendus[G]);
  EXPECT_THROW(LibelleGenreNotation(static_cast<TypeGenreNotation>(5)), ERangeError);
}

}  // namespace
}  // namespace qv
