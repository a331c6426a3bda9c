// The verifiers of the subjects, of the subjects in curricula and their links, and of the
// students' meta-subject choices, each case seeded in a school base and run by the base's
// verifier, without then with correction.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/tables/VerificateurDor_RelationMatiereMEF.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {

namespace {

// Seeds small faults in a school base, runs the verifier over it and judges the result both from
// the report text and from the records left in the tables. SetUp creates one meta-subject, one
// weighting, one curriculum and one subject, and keeps their numbers in the fixture's fields. The
// helpers build subjects, relations and links on those numbers, so they depend on SetUp having
// run. Most cases call Verifier first, which leaves the faults in place, then Corriger on the same
// base, and some call Verifier again to show that the repair holds.
class VerificateursMatieres : public BaseCourante {
 protected:
  // The order matters: Matiere() reads FMeta, so the meta-subject has to exist before the subject
  // is created. The weighting and the curriculum come before any call to Relation(), which copies
  // their numbers into each record.
  void SetUp() override {
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
    TypeMetaMatiere Meta{};
    Meta.Ident = 690;
    Meta.Libelle = u"Lettres";
    FMeta = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(Meta);
    TypePonderation P{};
    P.Ident = 691;
    // The inner assignment keeps the new weighting's number for Relation() while the same number
    // is declared the base's main weighting.
    FBase->Table<TXiPonderation>()->SetNumeroPonderationPrincipale(
        FPonderation = FBase->Table<TXiPonderation>()->CreerArticleSansControle(P));
    TypeMEF M{};
    M.Ident = 692;
    FMEF = FBase->Table<TXiMEF>()->CreerArticleSansControle(M);
    FMatiere = Matiere(u"FR", u"Français");
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TXiRelationMatiereMEF& Relations() { return *FBase->Table<TXiRelationMatiereMEF>(); }
  TXiRelationRelationsMatiereMEF& Liens() { return *FBase->Table<TXiRelationRelationsMatiereMEF>(); }
  // Creates a subject without the table's own checks, which is what lets a case store a code with
  // blanks or an empty one. With AAvecMeta false the meta-subject number is 0, the state that the
  // meta-subject check reports.
  Cardinal Matiere(const String& ACode, const String& ALibelle, bool AAvecMeta = true) {
    TypeMatiere M;
    Matieres().InitialiserContenu(M);
    // The identifier follows the number of records, so successive subjects differ: with one
    // subject present the next gets 601, then 602. This holds as long as no subject is deleted
    // between two creations.
    M.Ident = 600 + Matieres().NombreArticles();
    M.Code = ACode;
    M.Libelle = ALibelle;
    M.NumeroMetaMatiere = AAvecMeta ? FMeta : 0;
    return Matieres().CreerArticleSansControle(M);
  }
  // A relation of the subject in the curriculum, its own mother unless AMere is given.
  Cardinal Relation(Cardinal AMere = 0, Double ADureeMinimum = 0.0) {
    TypeRelationMatiereMEF R{};
    R.Ident = 650 + Relations().NombreArticles();
    // To be its own mother a relation must hold its own number before it exists, so the table's
    // next number is read in advance. Nothing may create another relation between this read and
    // the creation below, or the record would name a different mother.
    R.NumeroRelationMere = AMere != 0 ? AMere : Relations().ProchainNumero();
    R.NumeroMatiere = FMatiere;
    R.NumeroMEF = FMEF;
    R.NumeroPonderation = FPonderation;
    R.DureeMinimum = TypeDuree{ADureeMinimum};
    return Relations().CreerArticleSansControle(R);
  }
  // Neither number is checked, so a case can link a daughter to a mother that does not exist.
  Cardinal Lien(Cardinal AMere, Cardinal AFille) {
    TypeRelationRelationsMatiereMEF L{};
    L.Ident = 630 + Liens().NombreArticles();
    L.NumeroRelationMere = AMere;
    L.NumeroRelationFille = AFille;
    return Liens().CreerArticleSansControle(L);
  }

  // Zero stands for no record here; SetUp replaces each value with the number of the record it
  // creates.
  Cardinal FMeta = 0, FPonderation = 0, FMEF = 0, FMatiere = 0;
};

// A code ending with a blank beside the same label and the trimmed code: both suffixed "_1";
// the default subject is exempt from the meta-subject check, another subject without one gets
// one.
TEST_F(VerificateursMatieres, CodeAvecEspaceEtMetaMatiere) {
  Matiere(u"MA", u"Maths");
  // Only the trailing blank separates this code from the one above. Trimming it alone would give
  // two subjects with code "MA" and label "Maths", hence the suffix expected after correction.
  const Cardinal Espace = Matiere(u"MA ", u"Maths");
  const Cardinal ParDefaut = Matiere(u"", u"", false), SansMeta = Matiere(u"HG", u"Histoire", false);
  // Both subjects without a meta-subject were created alike; this declaration is the only thing
  // that exempts ParDefaut from the check that SansMeta fails.
  Matieres().SetNumeroMatiereVide(ParDefaut);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"La matiere numéro " + IntToStr(Espace) + u" existe déjà sans espace"), String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"NumeroMetaMatiere incorrect (Table TXiMatiere ArticleNumero " + IntToStr(SansMeta) + u")"),
            String::npos);
  // The closing parenthesis ends the number, so a search for 4 cannot match a message about 41.
  EXPECT_EQ(Texte.find(u"NumeroMetaMatiere incorrect (Table TXiMatiere ArticleNumero " + IntToStr(ParDefaut) + u")"),
            String::npos);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Correction Code ou/et Libelle pour la matière numéro " + IntToStr(Espace)), String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Matieres().Lire(Espace).Code, u"MA_1");
  EXPECT_EQ(Matieres().Lire(Espace).Libelle, u"Maths_1");
  EXPECT_NE(Matieres().Lire(SansMeta).NumeroMetaMatiere, 0u);
  // A second run that no longer names the table shows that the suffixed subject and the added
  // meta-subject raise no new error.
  EXPECT_EQ(Verifier().find(u"TXiMatiere"), String::npos);
}

// The subjects' service refusing: the correction reported as impossible, the subject kept.
TEST_F(VerificateursMatieres, RenommageRefuseSignaleEtMatiereGardee) {
  const Cardinal Espace = Matiere(u" SVT", u"Sciences");
  // An empty service list replaces the fixture's for the correcting run, so the rename finds no
  // service to carry it out.
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Corrige = Corriger();
  // The fixture's list goes back at once, because Vide is a local that is destroyed at the end of
  // the test while the base lives on in the fixture.
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Correction = u"Correction Code ou/et Libelle pour la matière numéro " + IntToStr(Espace);
  // The correction is announced on a line of its own, then named again with "impossible". The line
  // break in this search tells the announcement apart from the failure line checked next.
  EXPECT_NE(Corrige.find(Correction + u"\r\n"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_NE(Corrige.find(Correction + u" impossible"), String::npos);
  // Stops the test here if the subject is gone, since the next line reads its record.
  ASSERT_TRUE(Matieres().ArticleExiste(Espace));
  EXPECT_EQ(Matieres().Lire(Espace).Code, u" SVT");
}

// Durations of exactly three days and below zero are reported and set to 0; 2.99 days passes.
TEST_F(VerificateursMatieres, Durees) {
  const struct {
    Double Duree;
    bool Suspecte;
  } cCas[] = {{3.0, true}, {2.99, false}, {-0.5, true}};
  std::vector<Cardinal> Numeros;
  // Each relation is its own mother, so the duration is what varies between them. Numeros keeps
  // the order of cCas, and the loops below pair the two by index.
  for (const auto& C : cCas) Numeros.push_back(Relation(0, C.Duree));
  const String Texte = Verifier();
  // Comparing "message found" with Suspecte tests both directions at once: a missing report and an
  // unwanted one both fail.
  for (size_t I = 0; I < Numeros.size(); ++I)
    EXPECT_EQ(Texte.find(u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro " + IntToStr(Numeros[I])) !=
                  String::npos,
              cCas[I].Suspecte)
        << I << "\n" << StringVersUtf8(Texte);
  Corriger();
  // The comparison is exact, so 2.99 must come through the correction untouched, not merely close
  // to its old value.
  for (size_t I = 0; I < Numeros.size(); ++I)
    EXPECT_EQ(Relations().Lire(Numeros[I]).DureeMinimum.Valeur(), cCas[I].Suspecte ? 0.0 : cCas[I].Duree) << I;
}

// A relation that is its own mother is never reported, whatever its links; a daughter without a
// link to its mother becomes its own mother; a link whose mother is gone is replaced by a link
// from the mother its daughter names.
TEST_F(VerificateursMatieres, ParenteDesRelations) {
  const Cardinal Mere = Relation();
  // Names Mere as its mother, but no link record joins the two, which is the fault expected for
  // this relation.
  const Cardinal Orpheline = Relation(Mere);
  const Cardinal Soi = Relation(), AutreMere = Relation();
  const Cardinal Fille = Relation(AutreMere);
  // No relation has the number 9999, so this link has a valid daughter and a missing mother. The
  // daughter's own record still names AutreMere, and the repair takes the mother from there.
  const Cardinal SansMere = Lien(9999, Fille);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"RelationMatiereMEF ni mère ni fille numéro " + IntToStr(Orpheline)), String::npos)
      << StringVersUtf8(Texte);
  // The search covers any message ending with this number, whatever its wording; the carriage
  // return keeps a longer number with the same first digits from matching.
  EXPECT_EQ(Texte.find(u"numéro " + IntToStr(Soi) + u"\r"), String::npos);
  EXPECT_EQ(Texte.find(u"ni mère ni fille numéro " + IntToStr(Mere)), String::npos);

  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Correction RelationMere pour la RelationMatiereMEF numéro " + IntToStr(Orpheline)), String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Relations().Lire(Orpheline).NumeroRelationMere, Orpheline);
  // Both lines are searched as one string, so the correction must directly follow the error it
  // answers.
  EXPECT_NE(Corrige.find(u"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro " + IntToStr(SansMere) +
                         u"\r\nCorrection NumeroMatiereMere pour la RelationRelationsMatiereMEF " + IntToStr(SansMere)),
            String::npos);
  // The lookup goes by daughter because the replacement link may have a number other than
  // SansMere; 0 would mean that no link was found.
  const Cardinal Nouveau = Liens().ChercherParFille(Fille);
  ASSERT_NE(Nouveau, 0u);
  EXPECT_EQ(Liens().Lire(Nouveau).NumeroRelationMere, AutreMere);
  const String Apres = Verifier();
  EXPECT_EQ(Apres.find(u"RelationMatiereMEF"), String::npos) << StringVersUtf8(Apres);
}

// A deactivated relation attached to a forecast structure and to a forecast service: its
// structure links are detached and the forecast service deleted.
TEST_F(VerificateursMatieres, RelationDesactiveeDetacheeDeSesStructuresEtServices) {
  const Cardinal R = Relation();
  // Relation() has no parameter for the deactivated flag, so the record is read back, changed and
  // written again whole, which keeps its other fields.
  TypeRelationMatiereMEF Lue = Relations().Lire(R);
  Lue.Desactivee = true;
  Relations().ModifierArticleSansControle(R, Lue);
  TypeStructurePRV S{};
  S.Ident = 670;
  S.NumeroMatiere = FMatiere;
  const Cardinal Structure = FBase->Table<TXiStructurePRV>()->CreerArticleSansControle(S);
  TypeRelationStructureMatiereMEF L{};
  L.Ident = 671;
  L.NumeroStructure = Structure;
  // This record alone ties the structure to the relation; the structure itself names only the
  // subject.
  L.NumeroRelationMatiereMEF = R;
  FBase->Table<TXiRelationStructureMatiereMEF>()->CreerArticleSansControle(L);
  TypeServicePrevisionnel P{};
  P.Ident = 672;
  P.NumeroMatiere = FMatiere;
  const Cardinal Prevision = FBase->Table<TXiServicePrevisionnel>()->CreerArticleSansControle(P);
  TypeRelationServicePrevisionnelMatiereMEF LP{};
  LP.Ident = 673;
  LP.NumeroServicePrev = Prevision;
  // The forecast service is reached from the relation through this link, so without it the check
  // would have nothing to delete.
  LP.NumeroRelationMatiereMEF = R;
  FBase->Table<TXiRelationServicePrevisionnelMatiereMEF>()->CreerArticleSansControle(LP);

  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro " +
                       IntToStr(R)),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la "
                       u"RelationMatiereMEF numéro " +
                       IntToStr(R)),
            String::npos);
  const String Corrige = Corriger();
  EXPECT_TRUE(FBase->Table<TXiRelationStructureMatiereMEF>()->NumerosDeRelationMatiereMEF(R).empty()) << StringVersUtf8(Corrige);
  EXPECT_FALSE(FBase->Table<TXiServicePrevisionnel>()->ArticleExiste(Prevision));
  // The repair removes what hangs on the deactivated relation, never the relation itself.
  EXPECT_TRUE(Relations().ArticleExiste(R));
}

// The forecast services' check run alone on a deactivated relation: its forecast service deleted,
// its structure link, which another check detaches, kept.
TEST_F(VerificateursMatieres, ServicesPrevisionnelsDeRelationDesactiveeSeuls) {
  const Cardinal R = Relation();
  TypeRelationMatiereMEF Lue = Relations().Lire(R);
  Lue.Desactivee = true;
  Relations().ModifierArticleSansControle(R, Lue);
  TypeStructurePRV S{};
  S.Ident = 680;
  S.NumeroMatiere = FMatiere;
  TypeRelationStructureMatiereMEF L{};
  L.Ident = 681;
  // The structure's number is not kept in a variable, as the final check looks up the links by
  // relation.
  L.NumeroStructure = FBase->Table<TXiStructurePRV>()->CreerArticleSansControle(S);
  L.NumeroRelationMatiereMEF = R;
  FBase->Table<TXiRelationStructureMatiereMEF>()->CreerArticleSansControle(L);
  TypeServicePrevisionnel P{};
  P.Ident = 682;
  P.NumeroMatiere = FMatiere;
  const Cardinal Prevision = FBase->Table<TXiServicePrevisionnel>()->CreerArticleSansControle(P);
  TypeRelationServicePrevisionnelMatiereMEF LP{};
  LP.Ident = 683;
  LP.NumeroServicePrev = Prevision;
  LP.NumeroRelationMatiereMEF = R;
  FBase->Table<TXiRelationServicePrevisionnelMatiereMEF>()->CreerArticleSansControle(LP);

  TRef<IErreur> Rapport;
  // Called directly, without VerifierBase and without options, this check corrects in its single
  // run, so the report already holds the corrections' summary.
  TVerificateurRelationMatiereMEF::VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(FBase, Rapport);
  const String Texte = TexteErreur(Rapport);
  EXPECT_NE(Texte.find(u"RÉSUMÉ CORRECTIONS"), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF "
                       u"numéro " +
                       IntToStr(R)),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_FALSE(FBase->Table<TXiServicePrevisionnel>()->ArticleExiste(Prevision));
  // The structure link still being there shows that the detaching seen in the full run comes from
  // another check.
  EXPECT_FALSE(FBase->Table<TXiRelationStructureMatiereMEF>()->NumerosDeRelationMatiereMEF(R).empty());
}

// Two meta-subject choices of one student for one subject: both reported; with correction the
// first examined is deleted and the second then passes.
TEST_F(VerificateursMatieres, DeuxChoixDeMetaMatiere) {
  const Cardinal E = Eleve(u"Garcia");
  TypeMetaMatiere Autre{};
  Autre.Ident = 693;
  Autre.Libelle = u"Options";
  const Cardinal Meta2 = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(Autre);
  TXiRelationMetaMatiereEleve& T = *FBase->Table<TXiRelationMetaMatiereEleve>();
  std::vector<Cardinal> Choix;
  // The two choices name different meta-subjects, so the duplicate lies in the student and subject
  // they share. Creation order matters too: Choix[0] is the one expected to be deleted.
  for (Cardinal M : {FMeta, Meta2}) {
    TypeRelationMetaMatiereEleve R{};
    R.Ident = 680 + T.NombreArticles();
    R.NumeroMetaMatiere = M;
    R.NumeroEleve = E;
    R.NumeroMatiere = FMatiere;
    Choix.push_back(T.CreerArticleSansControle(R));
  }
  // The line is built from the student's names and the label "Français" given in SetUp, and stops
  // just before the record number so that each choice can complete it.
  const String Ligne = u"Erreur de doublon RelationMetaMatiereEleve : Garcia Léa Français (Table "
                       u"TXiRelationMetaMatiereEleve ArticleNumero ";
  const String Texte = Verifier();
  for (Cardinal N : Choix) EXPECT_NE(Texte.find(Ligne + IntToStr(N) + u")"), String::npos) << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne + IntToStr(Choix[0]) + u")\r\nSuppression article effectuée"), String::npos)
      << StringVersUtf8(Corrige);
  // Once the first choice is deleted the second has no rival left, so the correcting run must not
  // mention it, although the plain run reported both.
  EXPECT_EQ(Corrige.find(Ligne + IntToStr(Choix[1]) + u")"), String::npos);
  EXPECT_FALSE(T.ArticleExiste(Choix[0]));
  EXPECT_TRUE(T.ArticleExiste(Choix[1]));
}

}  // namespace
}  // namespace test
}  // namespace qv
