// The families around the subjects: a subject's own sub-subject, a meta-subject's deletion
// detaching its subjects and taking its level links, year appraisals and exam papers, the unused
// meta-subjects swept (each journalled) while the used and built-in ones stay, the built-in ones'
// protection, the super-subjects' and sub-subjects' deletions through the teaching services'
// service, and a speciality's deletion keeping the orientation choices without it.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "school/services/assessment/ServicesAppreciationsTextes.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/teaching/ServicesFamillesMatieres.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {
namespace test {
namespace {

// The speciality's links and choices as the test gives them.
class TServiceSpecialiteEssai : public TServiceSpecialite {
 public:
  using TServiceSpecialite::TServiceSpecialite;
  // Lists set by a test, by kind. A kind with no entry falls back to the real lookup, so a test
  // replaces only what it needs.
  std::map<TypeListeSpecialite, TCardinalDynArray> Listes;

 protected:
  // A list given by the test is returned whatever the speciality number N.
  TCardinalDynArray Liste(TypeListeSpecialite AListe, Cardinal N) override {
    const auto I = Listes.find(AListe);
    return I != Listes.end() ? I->second : TServiceSpecialite::Liste(AListe, N);
  }
};

// Shared ground for the tests: journalled services that record the calls made to them and can be
// told to fail, one built-in meta-subject, and helpers that create a record and return its number.
class FamillesMatieres : public ServicesEleves {
 protected:
  FamillesMatieres() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    TypeMetaMatiere LV1;
    Metas().InitialiserContenu(LV1);
    // The record goes straight into the table, without the checks, under a number chosen here. Its
    // OrigineCreation is what sets it apart from the meta-subjects made by Meta().
    LV1.Ident = 500;
    LV1.OrigineCreation = OCMM_Pre_LV1;
    LV1.Libelle = u"LV1";
    FLV1 = Metas().CreerArticleSansControle(LV1);
  }
  TJournalEssai FJournal;
  Cardinal FLV1 = 0;

  TXiMetaMatiere& Metas() { return *FBase->Table<TXiMetaMatiere>(); }
  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  // Goes through the service, whereas Matiere() and Niveau() below write to their tables directly.
  Cardinal Meta(const String& ALibelle) {
    Cardinal N = 0;
    GetServiceMetaMatiere(Liste())->Creer(ALibelle, u"", 0, N);
    return N;
  }
  // An AMeta of 0 makes a subject attached to no meta-subject.
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta, bool AEstLVE = false) {
    TypeMatiere M;
    Matieres().InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.NumeroMetaMatiere = AMeta;
    M.EstLVE = AEstLVE;
    return Matieres().Creer(M);
  }
  Cardinal Niveau(const String& ALibelle) {
    TypeNiveau L;
    FBase->Table<TXiNiveau>()->InitialiserContenu(L);
    L.Libelle = ALibelle;
    return FBase->Table<TXiNiveau>()->Creer(L);
  }
};

TEST_F(FamillesMatieres, CreerDeMatiereDonneLaSousMatiereDuLibelleDeLaMatiere) {
  const Cardinal Vide = Matiere(u"", 0), Anglais = Matiere(u"Anglais", 0);
  const TRef<IServiceSousMatiere> S = GetServiceSousMatiere(Liste());
  // Starts at 99 so that the 0 expected below proves the call writes its result even when it
  // creates nothing, as for a subject with an empty label.
  Cardinal N = 99;
  S->CreerDeMatiere(Vide, N);
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->NombreArticles(), 0);
  Cardinal Premier = 0, Second = 0;
  S->CreerDeMatiere(Anglais, Premier);
  // The second call finds the sub-subject already bearing the label and returns its number instead
  // of creating a twin.
  S->CreerDeMatiere(Anglais, Second);
  EXPECT_NE(Premier, 0u);
  EXPECT_EQ(Premier, Second);
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->Lire(Premier).Libelle, u"Anglais");
  EXPECT_THROW(S->CreerDeMatiere(9999, N), EExceptionArticleInexistant);
  // Its deletion hands its teaching services (none) to their service first.
  S->Supprimer(Premier);
  EXPECT_FALSE(FBase->Table<TXiSousMatiere>()->ArticleExiste(Premier));
  // The teaching services' service is called even with an empty list, and this is the only call in
  // the journal.
  EXPECT_EQ(FJournal.Lignes(), std::vector<String>{u"IServiceService.SupprimerTableau 0"});
}

TEST_F(FamillesMatieres, SupprimerUneMetaMatiereDetacheSesMatieresEtSesNiveaux) {
  const Cardinal M = Meta(u"LANGUES"), Autre = Meta(u"AUTRE");
  // Anglais carries EstLVE so that the test can tell whether detaching it changes anything but its
  // meta-subject number.
  const Cardinal Anglais = Matiere(u"Anglais", M, true), Maths = Matiere(u"Maths", Autre);
  Cardinal Lien = 0, LienAutre = 0;
  GetServiceRelationNiveauMetaMatiere(Liste())->AffecterNiveauALaMetaMatiere(Niveau(u"6e"), M, Lien);
  GetServiceRelationNiveauMetaMatiere(Liste())->AffecterNiveauALaMetaMatiere(Niveau(u"5e"), Autre, LienAutre);
  GetServiceMetaMatiere(Liste())->Supprimer(M);
  EXPECT_FALSE(Metas().ArticleExiste(M));
  // 0 means no meta-subject: the subject itself survives and merely loses its link.
  EXPECT_EQ(Matieres().Lire(Anglais).NumeroMetaMatiere, 0u);
  EXPECT_TRUE(Matieres().Lire(Anglais).EstLVE);
  EXPECT_EQ(Matieres().Lire(Maths).NumeroMetaMatiere, Autre);
  EXPECT_FALSE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ArticleExiste(Lien));
  EXPECT_TRUE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ArticleExiste(LienAutre));
  // A refusal of the subjects' service undoes the whole deletion.
  FJournal.Echec = u"IServiceMatiere";
  EXPECT_ANY_THROW(GetServiceMetaMatiere(Liste())->Supprimer(Autre));
  EXPECT_TRUE(Metas().ArticleExiste(Autre));
  // The level link is checked too, since a partial deletion could keep the meta-subject and still
  // lose its links.
  EXPECT_TRUE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ArticleExiste(LienAutre));
}

// The year appraisals and the exam papers of the meta-subject go through their services; another
// meta-subject's stay.
TEST_F(FamillesMatieres, SupprimerUneMetaMatierePrendSesAppreciationsAnnuellesEtSesEpreuves) {
  // These two services are created for this test so that the appraisals and papers really leave
  // their tables, which the checks read.
  Creer<TServiceAppreciationAnnuelle>(Liste(), FBase.get());
  Creer<TServiceRelationExamenScolaireMetaMatiere>(Liste(), FBase.get());
  const Cardinal M = Meta(u"LETTRES"), Autre = Meta(u"AUTRE");
  // The this-> is required: each new variable hides the method of the same name from its own
  // initializer onwards.
  const Cardinal Eleve = this->Eleve(u"Durand"), Niveau = this->Niveau(u"3e");
  const auto Appreciation = [&](Cardinal AMeta) {
    TypeAppreciationAnnuelle A{};
    // The number is derived from the meta-subject's, so the two records differ: meta-subject 3
    // would give appraisal 703 and, below, paper 803.
    A.Ident = 700 + AMeta;
    A.NumeroEleve = Eleve;
    A.NumeroNiveau = Niveau;
    A.NumeroMetaMatiere = AMeta;
    return FBase->Table<TXiAppreciationAnnuelle>()->CreerArticleSansControle(A);
  };
  const auto Epreuve = [&](Cardinal AMeta) {
    TypeRelationExamenScolaireMetaMatiere E{};
    E.Ident = 800 + AMeta;
    E.NumeroMetaMatiere = AMeta;
    return FBase->Table<TXiRelationExamenScolaireMetaMatiere>()->CreerArticleSansControle(E);
  };
  // One record of each kind per meta-subject, so that a deletion reaching too far shows up as well
  // as one that misses.
  const Cardinal AppreciationDeM = Appreciation(M), AppreciationAutre = Appreciation(Autre);
  const Cardinal EpreuveDeM = Epreuve(M), EpreuveAutre = Epreuve(Autre);
  GetServiceMetaMatiere(Liste())->Supprimer(M);
  EXPECT_FALSE(Metas().ArticleExiste(M));
  EXPECT_FALSE(FBase->Table<TXiAppreciationAnnuelle>()->ArticleExiste(AppreciationDeM));
  EXPECT_TRUE(FBase->Table<TXiAppreciationAnnuelle>()->ArticleExiste(AppreciationAutre));
  EXPECT_FALSE(FBase->Table<TXiRelationExamenScolaireMetaMatiere>()->ArticleExiste(EpreuveDeM));
  EXPECT_TRUE(FBase->Table<TXiRelationExamenScolaireMetaMatiere>()->ArticleExiste(EpreuveAutre));
}

TEST_F(FamillesMatieres, SupprimerInutiliseesGardeLesUtiliseesEtLesPredefinies) {
  const Cardinal Utilisee = Meta(u"UTILISEE"), Libre = Meta(u"LIBRE");
  // A single subject is enough to make the meta-subject count as used.
  Matiere(u"Histoire", Utilisee);
  GetServiceMetaMatiere(Liste())->SupprimerInutilisees(OOT_ContinuerSiErreur);
  EXPECT_TRUE(Metas().ArticleExiste(Utilisee));
  EXPECT_FALSE(Metas().ArticleExiste(Libre));
  // No subject uses LV1 either, so only its being built in keeps it from the sweep.
  EXPECT_TRUE(Metas().ArticleExiste(FLV1));
}

TEST_F(FamillesMatieres, UneMetaMatierePredefiniePrendUneCouleurMaisNiLibelleNiSuppression) {
  const TRef<IServiceMetaMatiere> S = GetServiceMetaMatiere(Liste());
  S->ModifierCouleur(FLV1, 0x123456);
  // There is no value to check here: the call has only to be accepted, as an exception would fail
  // the test.
  S->ModifierPilierDeCompetence(FLV1, 0);
  EXPECT_EQ(Metas().Lire(FLV1).CouleurMeta, 0x123456);
  EXPECT_ANY_THROW(S->ModifierLibelle(FLV1, u"Anglais"));
  EXPECT_ANY_THROW(S->Supprimer(FLV1));
  // Read again after both refusals, to show that the label was not changed before the exception.
  EXPECT_EQ(Metas().Lire(FLV1).Libelle, u"LV1");
  EXPECT_THROW(S->ModifierCouleur(9999, 1), EExceptionArticleInexistant);
  // The level link wants both records.
  Cardinal Lien = 0;
  // The level is freshly created and valid, so the refusal can only come from meta-subject 0.
  EXPECT_THROW(GetServiceRelationNiveauMetaMatiere(Liste())->AffecterNiveauALaMetaMatiere(Niveau(u"4e"), 0, Lien),
               EExceptionArticleInexistant);
}

TEST_F(FamillesMatieres, SupprimerUneSurMatiere) {
  Cardinal P = 0;
  GetServiceSurMatiere(Liste())->Creer(u"Sciences", P);
  // The unknown number 9999 neither prevents the deletion of P nor throws out of the batch, unlike
  // the single deletion of 0 below.
  GetServiceSurMatiere(Liste())->SupprimerTableau({P, 9999}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FBase->Table<TXiSurMatiere>()->ArticleExiste(P));
  EXPECT_THROW(GetServiceSurMatiere(Liste())->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(FamillesMatieres, SupprimerUneSpecialiteGardeLesChoixDOrientation) {
  // Puts a nearly empty record into any table, with only its number set, for records that merely
  // have to exist. The record type is taken from the table's own class.
  const auto Attente = [&](auto* ATable, Cardinal AIdent) {
    typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement R{};
    R.Ident = AIdent;
    return ATable->CreerArticleSansControle(R);
  };
  const Cardinal Orientation = Attente(FBase->Table<TXiOrientation>(), 600);
  const Cardinal Choix = Attente(FBase->Table<TXiOrientationEleve>(), 601);
  // S keeps the concrete type so that the test can fill Listes. The deletions below go through
  // GetServiceSpecialite and must reach this same object for those lists to count.
  const TRef<TServiceSpecialiteEssai> S = Creer<TServiceSpecialiteEssai>(Liste(), FBase.get());
  Cardinal N = 0;
  // The orientation must exist: neither 0 nor an unknown number is accepted.
  EXPECT_THROW(S->Creer(u"Arts", 0, N), EExceptionArticleInexistant);
  EXPECT_THROW(S->Creer(u"Arts", 9999, N), EExceptionArticleInexistant);
  S->Creer(u"Arts plastiques", Orientation, N);
  EXPECT_EQ(FBase->Table<TXiSpecialite>()->Lire(N).NumeroOrientation, Orientation);
  // Its link to an option, and a student's choice naming it.
  TypeRelationSpecialiteOption LienOption{};
  LienOption.Ident = 602;
  LienOption.NumeroSpecialite = N;
  LienOption.NumeroOption = Attente(FBase->Table<TXiOption>(), 603);
  const Cardinal Option = FBase->Table<TXiRelationSpecialiteOption>()->CreerArticleSansControle(LienOption);
  // The establishments' links are stood in by a recorder here: one named by the lookup.
  S->Listes = {{TServiceSpecialite::RelationsEtablissement, {12}}, {TServiceSpecialite::ChoixOrientation, {Choix}}};
  // A refusal of the choices' service leaves everything.
  FJournal.Echec = u"IServiceOrientationEleve.Modifier";
  // The refusal comes from the second of the two journalled calls, after the establishment link's
  // deletion, yet the speciality and its option link must both still be there.
  EXPECT_ANY_THROW(GetServiceSpecialite(Liste())->Supprimer(N));
  EXPECT_TRUE(FBase->Table<TXiSpecialite>()->ArticleExiste(N));
  EXPECT_TRUE(FBase->Table<TXiRelationSpecialiteOption>()->ArticleExiste(Option));
  // This text names no service, so nothing fails any more. The journal is emptied as well, because
  // the failed attempt's calls would otherwise precede those compared below.
  FJournal.Echec = u"aucune";
  FJournal.Appels.clear();
  // The unknown 9999 is passed over here too and adds no line to the journal.
  GetServiceSpecialite(Liste())->SupprimerTableau({N, 9999}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FBase->Table<TXiSpecialite>()->ArticleExiste(N));
  EXPECT_FALSE(FBase->Table<TXiRelationSpecialiteOption>()->ArticleExiste(Option));
  // The choice is written back, not deleted.
  EXPECT_EQ(FJournal.Lignes(),
            (std::vector<String>{u"IServiceRelationSpecialiteEtablissement.Supprimer 12",
                                 u"IServiceOrientationEleve.Modifier " + IntToStr(Integer(Choix))}));
  EXPECT_TRUE(FBase->Table<TXiOrientationEleve>()->ArticleExiste(Choix));
}

}  // namespace
}  // namespace test
}  // namespace qv
