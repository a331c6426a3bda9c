// The medical files (deleted with their links and their students' references, all or nothing),
// their information links and the infirmary visits.
#include "core/base/Chaines.h"
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "core/base/Chaines.h"

#include "core/base/Chaines.h"

#include "school/services/people/ServiceDossierMedical.h"
#include "school/services/life/ServicePassageInfirmerie.h"
#include "school/services/life/ServicesMedicaux.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"

namespace qv {
namespace test {
namespace {

// The students' persistence that refuses to clear one student's medical file (a failure of the
// store), forwarding everything else.
class TPersistanceRefusante : public TObjetInterfacable, public virtual IPersistanceXi {
  QV_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  // The constructor keeps the persistence the table has at that moment, before SetPersistance
  // replaces it, so there is something to forward to. It may be empty, in which case creations,
  // changes and deletions fall back to the table's own in-memory operations.
  TPersistanceRefusante(TXiEleve_Base* ATable, Cardinal ARefuse)
      : TObjetInterfacable(true), FTable(ATable), FOrigine(ATable->GetPersistance()), FRefuse(ARefuse) {}
  Cardinal Creer(void* AEnregistrement) override {
    return FOrigine ? FOrigine->Creer(AEnregistrement) : FTable->CreerEnMemoire(AEnregistrement);
  }
  // Refuses just one case: the chosen student with a file number of 0 in the new record. Any other
  // write to that student passes, including one that puts a file number back. The cast relies on
  // this object being set on the students' table, whose records are TypeEleve.
  bool Modifier(Cardinal ANumero, void* AEnregistrement) override {
    if (ANumero == FRefuse && static_cast<TypeEleve*>(AEnregistrement)->NumeroDossierMedical == 0)
      throw Exception(u"Écriture refusée");
    return FOrigine ? FOrigine->Modifier(ANumero, AEnregistrement) : FTable->ModifierEnMemoire(ANumero, AEnregistrement);
  }
  bool Supprimer(Cardinal ANumero) override {
    return FOrigine ? FOrigine->Supprimer(ANumero) : FTable->SupprimerEnMemoire(ANumero);
  }
  String NomDonnee() override { return FOrigine ? FOrigine->NomDonnee() : String(u"ELEVE"); }

 private:
  TXiEleve_Base* FTable;
  TRef<IPersistanceXi> FOrigine;
  Cardinal FRefuse;
};

class ServicesMedicaux : public ServicesEleves {
 protected:
  TRef<IServiceDossierMedical> Dossiers() { return GetServiceDossierMedical(Liste()); }
  TRef<IServiceRelationDossierInfoMedical> Liens() { return GetServiceRelationDossierInfoMedical(Liste()); }
  TRef<IServicePassageInfirmerie> Passages() { return GetServicePassageInfirmerie(Liste()); }
  TXiDossierMedical& TableDossiers() { return *FBase->Table<TXiDossierMedical>(); }
  TXiRelationDossierInfoMedical& TableLiens() { return *FBase->Table<TXiRelationDossierInfoMedical>(); }
  TXiPassageInfirmerie& TablePassages() { return *FBase->Table<TXiPassageInfirmerie>(); }
  // An entry of a reference list (a label of its own where the list has labels).
  template <class T>
  Cardinal Entree() {
    typename T::TEnregistrement A{};
    // The requires test is settled at compile time for each record type, so a list without a
    // Libelle field skips the line and does not raise FEntrees. With labels, the first entries are
    // "Entree 1" and "Entree 2", which keeps them distinct within a test.
    if constexpr (requires { A.Libelle = String(); }) A.Libelle = u"Entree " + IntToStr(Integer(++FEntrees));
    return FBase->Table<T>()->Creer(A);
  }
  Cardinal FEntrees = 0;
  Cardinal Dossier(const String& AMedecin = u"Dr House") {
    Cardinal N = 0;
    Dossiers()->Creer(AMedecin, N);
    return N;
  }
  // A file shared by two students, recording two items of information.
  void DossierPartage() {
    // The file is referred to in two ways: each student's record names it directly, while the
    // items of information sit in a link table. A deletion has both to clean up, which is why the
    // helper sets up both.
    FDossier = Dossier();
    FEleveA = Eleve(u"Aa");
    FEleveB = Eleve(u"Bb");
    for (const Cardinal E : {FEleveA, FEleveB}) ServiceDesEleves()->ModifierDossierMedical(E, FDossier);
    Liens()->CreerTableau(FDossier, {Entree<TXiInfoMedicale>(), Entree<TXiInfoMedicale>()}, OOT_AnnulerSiErreur);
    // A failed ASSERT leaves this helper, not the test that called it, so the test's own checks
    // still run.
    ASSERT_EQ(TableLiens().GetRelationsDuDossier(FDossier).size(), 2u);
  }
  Cardinal FDossier = 0, FEleveA = 0, FEleveB = 0;
};

TEST_F(ServicesMedicaux, SupprimerUnDossierPartageLibereSesElevesEtSesLiens) {
  DossierPartage();
  Dossiers()->Supprimer(FDossier);
  EXPECT_FALSE(TableDossiers().ArticleExiste(FDossier));
  EXPECT_EQ(LireEleve(FEleveA).NumeroDossierMedical, 0u);
  EXPECT_EQ(LireEleve(FEleveB).NumeroDossierMedical, 0u);
  EXPECT_EQ(TableLiens().NombreArticles(), 0u);
  EXPECT_THROW(Dossiers()->Supprimer(FDossier), EExceptionArticleInexistant);
}

TEST_F(ServicesMedicaux, UneCascadeEnEchecNeChangeRien) {
  DossierPartage();
  // Clearing the second student's file fails after the links and the first student were done.
  const TRef<IPersistanceXi> Origine = Eleves().GetPersistance();
  // The refusing object is built from the table while the original persistence is still in place,
  // then takes over. Origine keeps a reference to the original for the last line of the test.
  Eleves().SetPersistance(TRef<IPersistanceXi>(Creer<TPersistanceRefusante>(&Eleves(), FEleveB).get()));
  EXPECT_ANY_THROW(Dossiers()->Supprimer(FDossier));
  EXPECT_TRUE(TableDossiers().ArticleExiste(FDossier));
  // Student A was already cleared when B's write threw, so the file number read here shows that
  // the change was undone and not merely that the cascade stopped.
  EXPECT_EQ(LireEleve(FEleveA).NumeroDossierMedical, FDossier);
  EXPECT_EQ(LireEleve(FEleveB).NumeroDossierMedical, FDossier);
  EXPECT_EQ(TableLiens().GetRelationsDuDossier(FDossier).size(), 2u);
  // The array form names the file and keeps it.
  const TRef<IResultat> R = Dossiers()->SupprimerTableau({FDossier}, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{FDossier});
  EXPECT_TRUE(TableDossiers().ArticleExiste(FDossier));
  Eleves().SetPersistance(Origine);
}

TEST_F(ServicesMedicaux, CreerTableauDUnDossierAbsentNeCreeRien) {
  const Cardinal Vaccin = Entree<TXiInfoMedicale>(), Allergie = Entree<TXiInfoMedicale>();
  // A missing file is not treated as the failure of one item: it throws under each of the three
  // options, even those that go on after an error, so no link is made.
  for (const TypeOptionOperationTableau Option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
    EXPECT_THROW(Liens()->CreerTableau(0, {Vaccin}, Option), EExceptionArticleInexistant);
  EXPECT_EQ(TableLiens().NombreArticles(), 0u);
  // An item twice in a file is refused and named; each link made counts.
  const Cardinal D = Dossier();
  // Traced through the list: Vaccin is linked, the second Vaccin is refused, Allergie is linked,
  // and 0 is refused. That gives 2 successes and the refused numbers {Vaccin, 0}, in the order
  // they were given.
  const TRef<IResultat> R = Liens()->CreerTableau(D, {Vaccin, Vaccin, Allergie, 0}, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  EXPECT_EQ(Partiel->NbSucces(), 2);
  TCardinalDynArray EnErreur;
  Partiel->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, (TCardinalDynArray{Vaccin, 0}));
  const Cardinal Lien = TableLiens().GetNumeroRelation(D, Allergie);
  Liens()->ModifierDateRappel(Lien, 46000);
  EXPECT_EQ(TableLiens().Lire(Lien).DateRappel, 46000);
}

TEST_F(ServicesMedicaux, UnDossierCreeNeRetientQueLeMedecinPuisChampParChamp) {
  const Cardinal D = Dossier(u"Dr Watson");
  TypeDossierMedical Attendu{};
  // The ident is copied from the stored row since creation gives it; the other fields stay at
  // their defaults, so the whole-record comparison would show any field that creation filled
  // besides the doctor.
  Attendu.Ident = TableDossiers().Lire(D).Ident;
  Attendu.NomMedecin = u"Dr Watson";
  EXPECT_EQ(TableDossiers().Lire(D), Attendu);
  Dossiers()->ModifierTelephoneMedecin(D, u"0102030405");
  Dossiers()->ModifierHospitalisationAutorise(D, true);
  Dossiers()->ModifierCommentaire(D, u"Asthme");
  Dossiers()->ModifierCommentaireParent(D, u"Ventoline");
  Dossiers()->ModifierNomMedecin(D, u"Dr Who");
  // Filled by position, so the values follow the order of the record's fields; a field added or
  // moved there changes what this line means. The doctor's name set at creation has been replaced
  // by the later one.
  Attendu = {Attendu.Ident, u"Dr Who", u"0102030405", true, u"Asthme", u"Ventoline"};
  EXPECT_EQ(TableDossiers().Lire(D), Attendu);
  EXPECT_THROW(Dossiers()->ModifierCommentaire(D + 100, u"x"), EExceptionArticleInexistant);
}

TEST_F(ServicesMedicaux, PassagesALInfirmerie) {
  const Cardinal E = Eleve(u"Malade"), Camarade = Eleve(u"Camarade");
  const Cardinal Fievre = Entree<TXiSymptomeMedical>(), Pansement = Entree<TXiActeMedical>();
  TypePassageInfirmerie Modele{};
  Modele.NumeroEleve = E;
  Modele.HeureDepart = 46000.4;
  Cardinal P = 0;
  Passages()->CreerSurModele(Modele, P);
  Cardinal Double = 0;
  EXPECT_ANY_THROW(Passages()->CreerSurModele(Modele, Double));  // the same student and time

  Passages()->ModifierHeureRetour(P, 46000.45);
  Passages()->ModifierAccompagnateur(P, Camarade);
  Passages()->ModifierCommentaire(P, u"Fièvre");
  Passages()->ModifierHorsCours(P, true);
  Passages()->ModifierSymptomeMedical(P, Fievre);
  Passages()->ModifierActeMedical(P, Pansement);
  Passages()->ModifierTypeIntervention(P, TII_Breve);
  Passages()->ModifierIssueIntervention(P, III_RetourClasse);
  Passages()->ModifierHeureDepart(P, 46000.41);
  const TypePassageInfirmerie Attendu = {TablePassages().Lire(P).Ident, E, 46000.41, 46000.45, Camarade, u"Fièvre",
                                         true, Fievre, Pansement, TII_Breve, III_RetourClasse};
  EXPECT_EQ(TablePassages().Lire(P), Attendu);

  // The companion, the symptom and the act: an entry or 0, nothing else.
  EXPECT_THROW(Passages()->ModifierAccompagnateur(P, Camarade + 100), EExceptionArticleInexistant);
  EXPECT_THROW(Passages()->ModifierSymptomeMedical(P, Fievre + 100), EExceptionArticleInexistant);
  EXPECT_THROW(Passages()->ModifierActeMedical(P, Pansement + 100), EExceptionArticleInexistant);
  Passages()->ModifierAccompagnateur(P, 0);
  Passages()->ModifierSymptomeMedical(P, 0);
  EXPECT_EQ(TablePassages().Lire(P).NumeroAccompagnateur, 0u);
  EXPECT_EQ(TablePassages().Lire(P).NumeroSymptomeMedical, 0u);
  EXPECT_THROW(Passages()->ModifierCommentaire(P + 100, u"x"), EExceptionArticleInexistant);

  // P goes and P + 100 is refused, hence one success; the patient and the companion both stay, so
  // the student count is still 2.
  const TRef<IResultat> R = Passages()->SupprimerTableau({P, P + 100}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_EQ(TablePassages().NombreArticles(), 0u);
  EXPECT_EQ(Eleves().NombreArticles(), 2u);
}

// The acts and symptoms: three visits, two naming the act and the symptom, one naming only the act.
class ActesEtSymptomes : public ServicesMedicaux {
 protected:
  TRef<IServiceActeMedical> Actes() { return GetServiceActeMedical(Liste()); }
  TRef<IServiceSymptomeMedical> Symptomes() { return GetServiceSymptomeMedical(Liste()); }
  Cardinal Passage(Cardinal AEleve, Cardinal ASymptome, Cardinal AActe) {
    TypePassageInfirmerie P{};
    P.NumeroEleve = AEleve;
    // Two visits of one student at one time are refused, so each visit takes a time of its own:
    // the first 46000.41, the second 46000.42, and so on.
    P.HeureDepart = 46000.4 + 0.01 * Double(++FPassages);
    P.Commentaire = u"Visite";
    P.HorsCours = true;
    P.NumeroSymptomeMedical = ASymptome;
    P.NumeroActeMedical = AActe;
    P.IssueIntervention = III_RetourClasse;
    Cardinal N = 0;
    Passages()->CreerSurModele(P, N);
    return N;
  }
  Cardinal FPassages = 0;
};

TEST_F(ActesEtSymptomes, SupprimerUnActeLeRetireDeSesPassagesSeulement) {
  Cardinal Pansement = 0, Attelle = 0;
  Actes()->Creer(u"Pansement", Pansement);
  Actes()->Creer(u"Attelle", Attelle);
  Actes()->ModifierLibelle(Pansement, u"Pansement simple");
  EXPECT_EQ(Table<TXiActeMedical>().Lire(Pansement).Libelle, u"Pansement simple");
  Cardinal Toux = 0;
  Symptomes()->Creer(u"Toux", Toux);
  const Cardinal E = Eleve(u"Malade");
  // The braces evaluate their elements from left to right, so the times rise in this order. The
  // third visit has no symptom, so clearing the act is tried on records with and without one.
  const TCardinalDynArray Visites = {Passage(E, Toux, Pansement), Passage(E, Toux, Pansement), Passage(E, 0, Pansement)};
  const Cardinal Autre = Passage(E, Toux, Attelle);
  std::vector<TypePassageInfirmerie> Attendus;
  // The expected records must be taken before the deletion: each is the stored visit with its act
  // set to 0, so comparing whole records later shows that the symptom, the comment and the rest
  // were left alone.
  for (const Cardinal P : Visites) {
    Attendus.push_back(TablePassages().Lire(P));
    Attendus.back().NumeroActeMedical = 0;
  }

  Actes()->Supprimer(Pansement);
  EXPECT_FALSE(Table<TXiActeMedical>().ArticleExiste(Pansement));
  for (size_t I = 0; I < Visites.size(); ++I) EXPECT_EQ(TablePassages().Lire(Visites[I]), Attendus[I]) << I;
  EXPECT_EQ(TablePassages().Lire(Autre).NumeroActeMedical, Attelle);
  EXPECT_THROW(Actes()->Supprimer(Pansement), EExceptionArticleInexistant);
  EXPECT_THROW(Actes()->Supprimer(0), EExceptionArticleInexistant);

  // Pansement is already gone, so only Attelle counts as a success. This also sends the cascade
  // through the array form, and the last visit loses its act but keeps its symptom.
  const TRef<IResultat> R = Actes()->SupprimerTableau({Attelle, Pansement}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_EQ(Table<TXiActeMedical>().NombreArticles(), 0u);
  EXPECT_EQ(TablePassages().Lire(Autre).NumeroActeMedical, 0u);
  EXPECT_EQ(TablePassages().Lire(Autre).NumeroSymptomeMedical, Toux);
}

TEST_F(ActesEtSymptomes, UnSymptomePredefiniNeSeRenommeNiNeSeSupprime) {
  TypeSymptomeMedical Modele{};
  Modele.OrigineCreation = OCSM_Pre_Fievre;
  Modele.Libelle = u"Fièvre";
  Cardinal Fievre = 0, Toux = 0, Rhume = 0;
  // The origin given in the model makes Fievre a predefined entry, while Toux and Rhume go through
  // Creer, which gives the user's origin. That origin decides which of them can be renamed or
  // deleted below.
  Symptomes()->CreerSurModele(Modele, Fievre);
  Symptomes()->Creer(u"Toux", Toux);
  Symptomes()->Creer(u"Rhume", Rhume);
  EXPECT_EQ(Table<TXiSymptomeMedical>().Lire(Toux).OrigineCreation, OCSM_Utilisateur);
  const Cardinal E = Eleve(u"Malade");
  const Cardinal Chaud = Passage(E, Fievre, 0), Tousse = Passage(E, Toux, 0);

  EXPECT_THROW(Symptomes()->ModifierLibelle(Fievre, u"Température"), EResultat);
  EXPECT_THROW(Symptomes()->Supprimer(Fievre), EResultat);
  EXPECT_EQ(Table<TXiSymptomeMedical>().Lire(Fievre).Libelle, u"Fièvre");
  // The refusal must also leave the visit alone: its symptom still names Fievre, so the reference
  // was not cleared for a deletion that did not happen.
  EXPECT_EQ(TablePassages().Lire(Chaud).NumeroSymptomeMedical, Fievre);

  Symptomes()->ModifierLibelle(Toux, u"Toux sèche");
  EXPECT_EQ(Table<TXiSymptomeMedical>().Lire(Toux).Libelle, u"Toux sèche");
  Symptomes()->Supprimer(Rhume);  // named by no visit
  Symptomes()->Supprimer(Toux);
  EXPECT_FALSE(Table<TXiSymptomeMedical>().ArticleExiste(Rhume));
  EXPECT_FALSE(Table<TXiSymptomeMedical>().ArticleExiste(Toux));
  EXPECT_EQ(TablePassages().Lire(Tousse).NumeroSymptomeMedical, 0u);
  EXPECT_EQ(TablePassages().Lire(Tousse).Commentaire, u"Visite");

  TCardinalDynArray EnErreur;
  // The array form reports the predefined symptom among the numbers in error rather than throwing,
  // and keeps the entry.
  Supports<IResultatOperationTableau>(Symptomes()->SupprimerTableau({Fievre}, OOT_ContinuerSiErreur))
      ->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{Fievre});
  EXPECT_TRUE(Table<TXiSymptomeMedical>().ArticleExiste(Fievre));
}

}  // namespace
}  // namespace test
}  // namespace qv
