// The reference lists' services: deleting an item first clears or moves what names it through
// the owning services, a built-in item is refused, and a failure inside a cascade undoes its
// earlier steps.
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"

namespace qv {
namespace {

using namespace test;

// The civilities' service given one company whose contact carries the civility.
class TServiceCiviliteEssai : public TServiceCivilite {
 public:
  using TServiceCivilite::TServiceCivilite;

 protected:
  TCardinalDynArray Liste(TypeEtape AEtape, Cardinal N) override {
    if (AEtape == Entreprises) return {501};
    return TServiceCivilite::Liste(AEtape, N);
  }
};

// The students' service whose regime array operation records its calls and sets the regime.
class TServiceEleveRegimeEssai : public TServiceEleve {
 public:
  using TServiceEleve::TServiceEleve;
  // Does the useful part of the real operation straight on the table: each student is read, given
  // the new regime and written back. The flag for the meal absences and the option are recorded
  // but have no effect here, so a test can check what the caller asked for.
  TRef<IResultat> ModifierRegimeTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroRegimeEleve,
                                        Boolean ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) override {
    Appels.push_back({ATableauEleves, ANumeroRegimeEleve, ASupprimerPrevisionnelAbsenceRepas, AOption});
    for (const Cardinal E : ATableauEleves) {
      // The whole record is read first, because Modifier writes a whole record and the other
      // fields must come back unchanged.
      TypeEleve R = TableEleves(*BaseXi())->Lire(E);
      R.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve;
      TableEleves(*BaseXi())->Modifier(E, R);
    }
    return {};
  }
  // The arguments of one call, in the order of the method's parameters, which the braces in
  // push_back rely on.
  struct TAppel {
    TCardinalDynArray Eleves;
    Cardinal Regime;
    Boolean SupprimerAbsencesRepas;
    TypeOptionOperationTableau Option;
  };
  std::vector<TAppel> Appels;
};

class ListesReference : public ServicesEleves {
 protected:
  // The teacher profile has to exist before Professeur is called. The journalling services receive
  // the address of FJournal, which is already built when this body runs. The civilities' derived
  // service goes into the same list, so that GetServiceCivilite hands it out.
  ListesReference() {
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    CreerServicesJournalisesPersonnes(Liste(), FBase.get(), &FJournal);
    Creer<TServiceCiviliteEssai>(Liste(), FBase.get());
  }
  // Creates the teacher, then gives him the civility by a second call, so the service's own checks
  // apply to both. Tests that have no interest in the civility pass 0.
  Cardinal Professeur(const String& ANom, Cardinal ACivilite) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    GetServiceProfesseur(Liste())->ModifierCivilite(N, ACivilite);
    return N;
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  // A national-import copy of the student record, changed by AChanger.
  template <class TChanger>
  Cardinal CopieGEP(TChanger&& AChanger) {
    // The record takes the table's initial contents before AChanger runs, so the caller sets only
    // the fields his test is about.
    TypeEleveGEP G;
    FBase->Table<TXiEleveGEP>()->InitialiserContenu(G);
    AChanger(G);
    return FBase->Table<TXiEleveGEP>()->Creer(G);
  }
  // Reads the copy again at each call, so a check made after a deletion sees the current record.
  TypeEleveGEP LireCopie(Cardinal N) { return FBase->Table<TXiEleveGEP>()->Lire(N); }
  // A town of that label and departement.
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement) {
    // An ADepartement of 0 makes a town attached to no departement.
    TypeVille V;
    FBase->Table<TXiVille>()->InitialiserContenu(V);
    V.Libelle = ALibelle;
    V.NumeroDepartement = ADepartement;
    return FBase->Table<TXiVille>()->Creer(V);
  }
  // The lines the journalling stand-ins noted since the last call.
  std::vector<String> NouvellesLignes() {
    // FLignesLues counts the lines already handed out. With 3 handed out and 5 in the journal, the
    // first 3 are erased, 2 are returned and the count becomes 5. The min keeps the erase within
    // the vector if the journal has become shorter than the count.
    std::vector<String> L = FJournal.Lignes();
    L.erase(L.begin(), L.begin() + Integer(std::min(FLignesLues, L.size())));
    FLignesLues += L.size();
    return L;
  }
  TJournalEssai FJournal;
  size_t FLignesLues = 0;
};

// Deletes the same civility twice, first with a failure forced in the middle of the cascade and
// then without, so that both the undoing and the full cascade are seen on the same two teachers.
TEST_F(ListesReference, UneCiviliteQuittePersonnesEtContactAvantDEtreSupprimee) {
  const TRef<IServiceCivilite> S = GetServiceCivilite(Liste());
  Cardinal C = 0;
  S->Creer(u"Dr", C);
  const Cardinal P1 = Professeur(u"Un", C), P2 = Professeur(u"Deux", C);
  FJournal.Appels.clear();  // the creations' calls
  // A failure at the fifth step leaves the teachers' civility, changed at the fourth, as it was.
  FJournal.Echec = u"IServiceResponsableGEP";
  EXPECT_THROW(S->Supprimer(C), Exception);
  // The teachers' step ran before the one that failed, so finding C here shows a change that was
  // made and then undone, and not one that was never reached.
  EXPECT_EQ(Professeurs().Lire(P1).NumeroCivilite, C);
  EXPECT_TRUE(FBase->Table<TXiCivilite>()->ArticleExiste(C));
  FJournal.Echec = u"aucune";
  S->Supprimer(C);
  EXPECT_FALSE(FBase->Table<TXiCivilite>()->ArticleExiste(C));
  EXPECT_EQ(Professeurs().Lire(P1).NumeroCivilite, 0u);
  EXPECT_EQ(Professeurs().Lire(P2).NumeroCivilite, 0u);
  // Supprimer ran twice, yet each call is expected once, so the attempt that failed adds no line
  // to this list. In the last line, 501 is the company given by TServiceCiviliteEssai and 0 is the
  // cleared civility.
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceResponsableGEP.ModifierCiviliteTableau 0,0",
                                                   u"IServiceMaitreDeStage.ModifierCiviliteTableau 0,0",
                                                   u"IServiceEntreprise.ModifierCiviliteResponsable 501,0"}));
  // A built-in civility is refused, nothing changed.
  TypeCivilite M{};
  M.OrigineCreation = OCC_Pre_Madame;
  M.Nom = u"Mme";
  Cardinal Predefinie = 0;
  S->CreerSurModele(M, Predefinie);
  // Besides carrying a built-in origin, the civility's number is given to the table as that of a
  // predefined one. The vaccination and the grade in the tests below do with the origin alone.
  FBase->Table<TXiCivilite>()->AjouterCivilitePredefinie(Predefinie);
  EXPECT_THROW(S->Supprimer(Predefinie), Exception);
  EXPECT_THROW(S->ModifierNom(Predefinie, u"Madame"), Exception);
  // The refused renaming must leave the stored name as it was, "Mme" and not "Madame".
  EXPECT_EQ(FBase->Table<TXiCivilite>()->Lire(Predefinie).Nom, u"Mme");
}

TEST_F(ListesReference, UneCompagnieDAssuranceQuitteSesEleves) {
  const TRef<IServiceCompagnieAssurance> S = GetServiceCompagnieAssurance(Liste());
  Cardinal C = 0;
  S->Creer(u"Mutuelle", C);
  // Three students carry the insurer, so the check covers the whole list of carriers and not just
  // the first one found.
  std::vector<Cardinal> Assures;
  for (const char16_t* Nom : {u"Un", u"Deux", u"Trois"}) {
    Assures.push_back(Eleve(Nom));
    ServiceDesEleves()->ModifierCompagnieAssurance(Assures.back(), C);
  }
  S->Supprimer(C);
  EXPECT_FALSE(FBase->Table<TXiCompagnieAssurance>()->ArticleExiste(C));
  for (const Cardinal E : Assures) EXPECT_EQ(LireEleve(E).NumeroCompagnieAssurance, 0u);
  // A second deletion finds no article and raises, where it could have passed silently.
  EXPECT_THROW(S->Supprimer(C), EExceptionArticleInexistant);
}

TEST_F(ListesReference, UnRegimeDeSortieRendSesElevesAuRegimeParDefaut) {
  const TRef<IServiceRegimeSortie> S = GetServiceRegimeSortie(Liste());
  auto& Regimes = *FBase->Table<TXiRegimeSortie>();
  const Cardinal Defaut = Regimes.NumeroRegimeSortieParDefaut();
  // Stops the test at once if there is no default regime, since 0 would make the comparisons below
  // meaningless.
  ASSERT_NE(Defaut, 0u);
  TypeRegimeSortie D = Regimes.Lire(Defaut);
  D.Ident = 77;  // the helper's default regime has no ident of its own
  Regimes.ModifierArticleSansControle(Defaut, D);
  // Libre will be carried by two students and Interne by none, so the first serves the cascade and
  // the second the deletion by array.
  Cardinal Libre = 0, Interne = 0;
  S->Creer(u"LIB", u"Libre", Libre);
  S->Creer(u"INT", u"Interne", Interne);
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  ServiceDesEleves()->ModifierRegimeSortie(E1, Libre);
  ServiceDesEleves()->ModifierRegimeSortie(E2, Libre);
  S->Supprimer(Libre);
  // Unlike the lists whose carriers go back to 0, a deleted exit regime leaves its students with
  // the default one. This is why that default must itself resist deletion.
  EXPECT_EQ(LireEleve(E1).ScolariteActive.NumeroRegimeSortie, Defaut);
  EXPECT_EQ(LireEleve(E2).ScolariteActive.NumeroRegimeSortie, Defaut);
  // The default regime is refused; among others, under continuing, the others go.
  EXPECT_THROW(S->ModifierCode(Defaut, u"X"), Exception);
  const TRef<IResultat> R = S->SupprimerTableau({Defaut, Interne}, OOT_ContinuerSiErreur);
  // The default regime's refusal must give a result, and the pointer is checked before it is used
  // on the next line.
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_TRUE(Regimes.ArticleExiste(Defaut));
  // Interne comes after the refused default in the array, so its absence shows that the operation
  // went on.
  EXPECT_FALSE(Regimes.ArticleExiste(Interne));
}

TEST_F(ListesReference, UnDepartementFusionneSesVillesAvecLeursHomonymesEtDetacheLesAutres) {
  const TRef<IServiceDepartement> S = GetServiceDepartement(Liste());
  auto& Departements = *FBase->Table<TXiDepartement>();
  // The creations normalise the code, the modifications store it as given.
  Cardinal D = 0, Vide = 0;
  S->Creer(u"7", u"Ardèche", D);
  // A one-digit code is filled with zeros to three characters, "7" giving "007". Further down, "
  // 2a" loses its space and takes a capital, but stays at two characters.
  EXPECT_EQ(Departements.Lire(D).Code, u"007");
  S->ModifierCode(D, u"7");
  EXPECT_EQ(Departements.Lire(D).Code, u"7");
  S->Creer(u" 2a", u"Corse-du-Sud", Vide);
  EXPECT_EQ(Departements.Lire(Vide).Code, u"2A");

  // Three cases for the cascade: Privas belongs to the departement and has a namesake outside it,
  // Homonyme is that namesake with no departement, and Aubenas belongs to the departement without
  // any namesake.
  const Cardinal Privas = Ville(u"Privas", D), Homonyme = Ville(u"Privas", 0), Aubenas = Ville(u"Aubenas", D);
  TypeCoordonnees C;
  Adresses().InitialiserContenu(C);
  // The address names both the town and the departement. The first must follow the merge and the
  // second must be cleared, so each is checked on its own below.
  C.NumeroVille = Privas;
  C.NumeroDepartement = D;
  Cardinal Adresse_ = 0;
  ServiceDesAdresses()->CreerSurModele(C, Adresse_);
  const Cardinal E = Eleve(u"Un");
  ServiceDesEleves()->ModifierVilleNaissance(E, Privas);
  // The copy holds the town of birth by number as the student does, but in its own table, so the
  // merge has to redirect it separately.
  const Cardinal G = CopieGEP([&](TypeEleveGEP& X) { X.InfoNaissance.NumeroVilleNaissance = Privas; });

  // Privas is merged into Homonyme: the address, the student and the copy that named Privas now
  // name Homonyme, and Privas goes. Aubenas has nothing to merge with, so it stays and its
  // departement becomes 0.
  S->Supprimer(D);
  EXPECT_FALSE(Departements.ArticleExiste(D));
  EXPECT_FALSE(FBase->Table<TXiVille>()->ArticleExiste(Privas));
  // A value of 0 here would mean that the town was cleared instead of being replaced by its
  // namesake.
  EXPECT_EQ(Adresses().Lire(Adresse_).NumeroVille, Homonyme);
  EXPECT_EQ(Adresses().Lire(Adresse_).NumeroDepartement, 0u);
  EXPECT_EQ(LireEleve(E).InfoNaissance.NumeroVilleNaissance, Homonyme);
  EXPECT_EQ(LireCopie(G).InfoNaissance.NumeroVilleNaissance, Homonyme);
  EXPECT_EQ(FBase->Table<TXiVille>()->Lire(Aubenas).NumeroDepartement, 0u);
  // A departement without town nor address goes at once.
  S->Supprimer(Vide);
  EXPECT_FALSE(Departements.ArticleExiste(Vide));
  EXPECT_THROW(S->Supprimer(Vide), EExceptionArticleInexistant);
}

// One country is named in several places: nationality and birth on the student, the same two on
// his copy, and the addresses of the student and of a teacher. One deletion must clear them all.
TEST_F(ListesReference, UnPaysQuitteAdressesElevesCopiesEtProfesseurs) {
  const TRef<IServicePays> S = GetServicePays(Liste());
  Cardinal P = 0, Autre = 0;
  S->Creer(u"Italie", u"italienne", u"IT", P);
  S->Creer(u"Suisse", u"suisse", u"CH", Autre);
  // The name and the nationality are unique.
  Cardinal Double = 0;
  // This creation repeats the name alone and the next call repeats the nationality alone, so each
  // of the two rules is tested without help from the other.
  EXPECT_THROW(S->Creer(u"Italie", u"autre", u"", Double), Exception);
  EXPECT_THROW(S->ModifierNationalite(Autre, u"italienne"), Exception);
  const Cardinal E = Eleve(u"Un");
  ServiceDesEleves()->ModifierPaysNationalite(E, P);
  ServiceDesEleves()->ModifierPaysNaissance(E, P);
  ServiceDesEleves()->ModifierPays(E, P);  // his address
  const Cardinal G = CopieGEP([&](TypeEleveGEP& X) {
    X.InfoNaissance.NumeroPaysNat = P;
    X.InfoNaissance.NumeroPaysNaissance = P;
  });
  // The teacher has no civility here. His country goes on his address, not on his own record,
  // which is why the last check passes through NumeroCoordonnees.
  const Cardinal Prof = Professeur(u"Rossi", 0);
  GetServiceProfesseur(Liste())->ModifierPays(Prof, P);

  S->Supprimer(P);
  EXPECT_FALSE(FBase->Table<TXiPays>()->ArticleExiste(P));
  // Read once after the deletion. This same record gives the two cleared fields and the number of
  // the address to look at.
  const TypeEleve Lu = LireEleve(E);
  EXPECT_EQ(Lu.InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(Lu.InfoNaissance.NumeroPaysNaissance, 0u);
  // The address itself must outlive the country. Only its country number goes back to 0.
  EXPECT_EQ(Adresses().Lire(Lu.NumeroCoordonnees).NumeroPays, 0u);
  EXPECT_EQ(LireCopie(G).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(LireCopie(G).InfoNaissance.NumeroPaysNaissance, 0u);
  EXPECT_EQ(Adresses().Lire(Professeurs().Lire(Prof).NumeroCoordonnees).NumeroPays, 0u);
}

// The profession is named by a link to a situation and by a responsible person. The first deletion
// fails when it reaches the import copies, after both have been dealt with, and the second runs to
// its end.
TEST_F(ListesReference, UneProfessionSupprimeSesLiensEtUnEchecAuTroisiemePasDefaitLesDeux) {
  const TRef<IServiceProfession> S = GetServiceProfession(Liste());
  Cardinal P = 0, Lien = 0, Responsable = 0;
  S->Creer(u"Boulanger", u"21", P);
  TypeSituation Sit;
  FBase->Table<TXiSituation>()->InitialiserContenu(Sit);
  Sit.LibelleLong = u"Occupé";
  const Cardinal Situation = FBase->Table<TXiSituation>()->Creer(Sit);
  // The situation comes before the profession in the arguments, and the link's own number comes
  // back in Lien.
  GetServiceRelationProfessionSituation(Liste())->Creer(Situation, P, Lien);
  GetServiceResponsable(Liste())->Creer(u"Durand", u"Paul", u"", 0, Responsable);
  TypeResponsable R = FBase->Table<TXiResponsable>()->Lire(Responsable);
  // The profession is written through the table, so that setting up the responsible person depends
  // on no further service.
  R.NumeroProfession = P;
  FBase->Table<TXiResponsable>()->Modifier(Responsable, R);

  // Names one method and not the whole interface, so that the failure falls exactly on the
  // professions' step.
  FJournal.Echec = u"IServiceResponsableGEP.ModifierProfessionTableau";
  EXPECT_THROW(S->Supprimer(P), Exception);
  // The link had been deleted and the responsible person cleared by then. Finding both as they
  // were shows that the failure undid the two steps, and the profession's own deletion was not
  // kept either.
  EXPECT_TRUE(FBase->Table<TXiRelationProfessionSituation>()->ArticleExiste(Lien));
  EXPECT_EQ(FBase->Table<TXiResponsable>()->Lire(Responsable).NumeroProfession, P);
  EXPECT_TRUE(FBase->Table<TXiProfession>()->ArticleExiste(P));
  FJournal.Echec = u"aucune";
  S->Supprimer(P);
  EXPECT_FALSE(FBase->Table<TXiProfession>()->ArticleExiste(P));
  EXPECT_FALSE(FBase->Table<TXiRelationProfessionSituation>()->ArticleExiste(Lien));
  EXPECT_EQ(FBase->Table<TXiResponsable>()->Lire(Responsable).NumeroProfession, 0u);
}

// The students' lists: each deleted item is cleared on the students and on the national-import
// copies that carry it.
TEST_F(ListesReference, MotifDeSortieProvenanceEtRegimeQuittentElevesEtCopies) {
  // This derived service takes the students' place in the list before the regime is deleted. The
  // reference is kept so that its recorded calls can be read at the end.
  const auto Regimes = Creer<TServiceEleveRegimeEssai>(Liste(), FBase.get());
  Cardinal Motif = 0, Provenance = 0, Regime = 0;
  GetServiceMotifDeSortie(Liste())->Creer(u"Déménagement", Motif);
  GetServiceProvenance(Liste())->Creer(u"Collège voisin", Provenance);
  GetServiceRegimeEleve(Liste())->Creer(u"Demi-pensionnaire", TypeRepasEleve{RepasMidi}, false, Regime);
  const Cardinal E = Eleve(u"Un");
  ServiceDesEleves()->ModifierMotifDeSortie(E, Motif);
  ServiceDesEleves()->ModifierProvenance(E, Provenance);
  TypeEleve Lu = LireEleve(E);
  // The regime is set through the table and not through the service, so Appels holds nothing from
  // the setup and its one entry can be put down to the deletion.
  Lu.ScolariteActive.NumeroRegimeEleve = Regime;
  Eleves().Modifier(E, Lu);
  // The copy keeps its regime under InfoAnneeEnCours, where the student keeps his under
  // ScolariteActive, so the two are cleared by different paths.
  const Cardinal G = CopieGEP([&](TypeEleveGEP& X) {
    X.NumeroMotifDeSortie = Motif;
    X.NumeroProvenance = Provenance;
    X.InfoAnneeEnCours.NumeroRegimeEleve = Regime;
  });
  GetServiceMotifDeSortie(Liste())->Supprimer(Motif);
  GetServiceProvenance(Liste())->Supprimer(Provenance);
  GetServiceRegimeEleve(Liste())->Supprimer(Regime);
  // The earlier record dates from before the three deletions, so it is read again.
  Lu = LireEleve(E);
  EXPECT_EQ(Lu.NumeroMotifDeSortie, 0u);
  EXPECT_EQ(Lu.NumeroProvenance, 0u);
  EXPECT_EQ(Lu.ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(LireCopie(G).NumeroMotifDeSortie, 0u);
  EXPECT_EQ(LireCopie(G).NumeroProvenance, 0u);
  EXPECT_EQ(LireCopie(G).InfoAnneeEnCours.NumeroRegimeEleve, 0u);
  EXPECT_FALSE(FBase->Table<TXiMotifDeSortie>()->ArticleExiste(Motif));
  EXPECT_FALSE(FBase->Table<TXiProvenance>()->ArticleExiste(Provenance));
  EXPECT_FALSE(FBase->Table<TXiRegimeEleve>()->ArticleExiste(Regime));
  // The regime's students lose it without their planned meal absences being deleted.
  ASSERT_EQ(Regimes->Appels.size(), 1u);
  // The size has just been asserted, which makes the index valid. The call must name exactly the
  // one student who carried the regime.
  EXPECT_EQ(Regimes->Appels[0].Eleves, TCardinalDynArray{E});
  EXPECT_EQ(Regimes->Appels[0].Regime, 0u);
  EXPECT_FALSE(Regimes->Appels[0].SupprimerAbsencesRepas);
  // With this option a failure on one student cancels the operation, where continuing could leave
  // some students naming a regime about to be deleted.
  EXPECT_EQ(Regimes->Appels[0].Option, OOT_AnnulerSiErreur);
}

TEST_F(ListesReference, UneInformationMedicaleEmporteSesLiensEtLesPredefiniesRestent) {
  const TRef<IServiceInfoMedicale> S = GetServiceInfoMedicale(Liste());
  Cardinal Arachide = 0, Vaccin = 0, Dossier = 0, Lien = 0, Autre = 0;
  S->Creer(IFM_Allergie, u"Arachide", true, Arachide);
  // The label is unique within its kind only.
  EXPECT_THROW(S->Creer(IFM_Allergie, u"Arachide", false, Autre), Exception);
  // The same label as the allergy is accepted because the kind differs. This item serves again in
  // the deletion by array at the end.
  S->Creer(IFM_Restriction, u"Arachide", true, Autre);
  TypeInfoMedicale Tetanos{};
  // The origin is what makes this item built-in. It needs CreerSurModele, as Creer takes no
  // origin.
  Tetanos.OrigineCreation = OCIFM_Pre_Vaccin_Tetanos;
  Tetanos.TypeInfo = IFM_Vaccination;
  Tetanos.Libelle = u"Tétanos";
  S->CreerSurModele(Tetanos, Vaccin);
  EXPECT_THROW(S->Supprimer(Vaccin), Exception);
  EXPECT_THROW(S->ModifierLibelle(Vaccin, u"Tetanos"), Exception);
  EXPECT_EQ(FBase->Table<TXiInfoMedicale>()->Lire(Vaccin).Libelle, u"Tétanos");

  GetServiceDossierMedical(Liste())->Creer(u"Dr Martin", Dossier);
  // Ties the medical file to the allergy. The link has no meaning without the item, so the
  // deletion removes it instead of setting a field to 0.
  GetServiceRelationDossierInfoMedical(Liste())->Creer(Dossier, Arachide, Lien);
  S->Supprimer(Arachide);
  EXPECT_FALSE(FBase->Table<TXiInfoMedicale>()->ArticleExiste(Arachide));
  EXPECT_FALSE(FBase->Table<TXiRelationDossierInfoMedical>()->ArticleExiste(Lien));
  // Among a built-in item, under continuing, the others go.
  const TRef<IResultat> R = S->SupprimerTableau({Vaccin, Autre}, OOT_ContinuerSiErreur);
  // The vaccination's refusal makes the result non-empty even though the other item was deleted.
  ASSERT_TRUE(R);
  EXPECT_TRUE(FBase->Table<TXiInfoMedicale>()->ArticleExiste(Vaccin));
  EXPECT_FALSE(FBase->Table<TXiInfoMedicale>()->ArticleExiste(Autre));
}

// Gives one discipline every kind of user the test can build, deletes it, then checks each in its
// own table. Records that merely name the discipline stay with 0 in its place, while the
// inspector's link goes altogether.
TEST_F(ListesReference, UneDisciplineQuitteSesProfesseursEtSesInspecteurs) {
  const TRef<IServiceDiscipline> S = GetServiceDiscipline(Liste());
  Cardinal D = 0, Inspecteur = 0, Lien = 0;
  S->Creer(u"LETTRES", u"Lettres modernes", D);
  const Cardinal P = Professeur(u"Hugo", 0);
  GetServiceProfesseur(Liste())->ModifierDiscipline(P, D);
  // A teacher holds two disciplines, his own and the one of his recruitment. Both are set to D
  // because each has to be cleared.
  GetServiceProfesseur(Liste())->ModifierDisciplineRecrut(P, D);
  GetServiceInspecteurPedagogique(Liste())->Creer(u"Zola", u"Emile", Inspecteur);
  GetServiceRelationInspecteurDiscipline(Liste())->Creer(Inspecteur, D, Lien);
  // The teacher and the inspector's link are already in place, so the discipline must count as
  // used before the forecast records are added.
  EXPECT_FALSE(GetServiceIntegriteDiscipline(Liste())->EstNonUtilisee(D));
  Cardinal Besoin = 0, BesoinProf = 0;
  GetServiceStructureClassePrev(Liste())->Creer(D, gdpClasse, 1, Besoin);
  TypeProfesseurPrevisionnel Prevu{};
  Prevu.NumeroDiscipline = D;
  GetServiceProfesseurPrevisionnel(Liste())->CreerSurModele(Prevu, BesoinProf);
  // A forecast structure of the discipline with a class slot of it.
  TypeMatiere Francais;
  FBase->Table<TXiMatiere>()->InitialiserContenu(Francais);
  Francais.Libelle = Francais.Code = u"FRANCAIS";
  const Cardinal M = FBase->Table<TXiMatiere>()->Creer(Francais);
  TypePonderation Poids{};
  // A weight of 1 over 1. The forecast structure, the curriculum line and the forecast service
  // below all name it.
  Poids.Numerateur = Poids.Denominateur = 1;
  const Cardinal Ponderation = FBase->Table<TXiPonderation>()->Creer(Poids);
  Cardinal Structure = 0, Emplacement = 0;
  GetServiceStructurePRV(Liste())->Creer(0, M, M, D, Ponderation, TypeDuree{}, gdpClasse, Sans, Structure);
  // The slot has its own discipline number besides that of the structure, so clearing the
  // structure alone would leave D in the slot.
  GetServiceRelationDisciplineStructurePRV(Liste())->Creer(Structure, 1, D, GS_Classe, Emplacement);
  // A curriculum line and a forecast father of the discipline.
  const Cardinal MEF = CreerArticleVide(FBase->Table<TXiMEF>(), [](TypeMEF& X) { X.Code = X.Libelle = u"2GT"; });
  const Cardinal Relation = CreerArticleVide(FBase->Table<TXiRelationMatiereMEF>(), [&](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = M;
    R.NumeroMEF = MEF;
    R.NumeroDiscipline = D;
    R.NumeroPonderation = Ponderation;
  });
  const Cardinal Classe = CreerArticleVide(FBase->Table<TXiClassePrev>(), [](TypeClassePrev& C) { C.Nom = u"2A"; });
  auto& Previsionnels = *FBase->Table<TXiServicePrevisionnel>();
  // These records are made through the tables with just the fields they need. The class, the
  // subject and the weight have to exist beforehand, as their numbers are stored here.
  const Cardinal Pere = CreerArticleVide(&Previsionnels, [&](TypeServicePrevisionnel& P) {
    P.EstPere = true;
    P.NumeroClassePrev = Classe;
    P.NumeroMatiere = M;
    P.NumeroDiscipline = D;
    P.NumeroPonderation = Ponderation;
  });
  // A father names itself as its own father. Its number is known only once it is created, so this
  // takes a second write.
  ModifierArticleExistant(&Previsionnels, Pere, [&](TypeServicePrevisionnel& P) { P.NumeroServicePere = Pere; });
  // The returned lines are dropped on purpose. The call moves the count past the setup, so the
  // next one gives only what the deletion noted.
  NouvellesLignes();
  S->Supprimer(D);
  // The class need, the teacher need, the forecast structure and its slot, the curriculum line and
  // the forecast service of the discipline, through their own services.
  EXPECT_EQ(FBase->Table<TXiRelationMatiereMEF>()->Lire(Relation).NumeroDiscipline, 0u);
  EXPECT_EQ(Previsionnels.Lire(Pere).NumeroDiscipline, 0u);
  EXPECT_EQ(FBase->Table<TXiStructureClassePrev>()->Lire(Besoin).NumeroDiscipline, 0u);
  EXPECT_EQ(FBase->Table<TXiProfesseurPrevisionnel>()->Lire(BesoinProf).NumeroDiscipline, 0u);
  EXPECT_EQ(FBase->Table<TXiStructurePRV>()->Lire(Structure).NumeroDiscipline, 0u);
  EXPECT_EQ(FBase->Table<TXiRelationDisciplineStructurePRV>()->Lire(Emplacement).NumeroDiscipline, 0u);
  EXPECT_FALSE(FBase->Table<TXiDiscipline>()->ArticleExiste(D));
  EXPECT_EQ(Professeurs().Lire(P).NumeroDiscipline, 0u);
  // The recruitment discipline is a separate field, and a cascade that cleared only the first
  // would leave a number with no article behind it.
  EXPECT_EQ(Professeurs().Lire(P).NumeroDisciplineRecrut, 0u);
  EXPECT_FALSE(FBase->Table<TXiRelationInspecteurDiscipline>()->ArticleExiste(Lien));
  // The subjects' service is the only one in this cascade to leave a line in the journal. The
  // effects of the others were read from the tables above.
  EXPECT_EQ(NouvellesLignes(), (std::vector<String>{u"IServiceMatiere.ModifierDisciplineTableau 0,0"}));
  // The national discipline: 0 clears it, a number of none raises before anything changes.
  Cardinal Autre = 0;
  S->Creer(u"MATHS", u"", Autre);
  // The new discipline has no national one yet, so 0 must be accepted even when there is nothing
  // to clear.
  S->ModifierDisciplineGEP(Autre, 0);
  EXPECT_THROW(S->ModifierDisciplineGEP(Autre, 999), EExceptionArticleInexistant);
}

TEST_F(ListesReference, SupprimerNonUtiliseesLaisseLesDisciplinesUtilisees) {
  const TRef<IServiceDiscipline> S = GetServiceDiscipline(Liste());
  // The loop runs over its own copy of the numbers, because each deletion changes the table's
  // list. Starting from an empty table is what makes the counts of 1 and 0 at the end exact.
  for (const Cardinal D : TCardinalDynArray(FBase->Table<TXiDiscipline>()->ListeNumeros())) FBase->Table<TXiDiscipline>()->Supprimer(D);
  Cardinal Utilisee = 0, Libre = 0;
  S->Creer(u"A", u"", Utilisee);
  S->Creer(u"B", u"", Libre);
  // The teacher is created inside the argument, and his discipline is what makes Utilisee a used
  // one.
  GetServiceProfesseur(Liste())->ModifierDiscipline(Professeur(u"Hugo", 0), Utilisee);
  // The first pass deletes Libre and the second finds nothing left to delete. Both return an empty
  // reference, so with these options the caller cannot tell the two cases apart.
  for (const TypeOptionOperationTableau Option : {OOT_ContinuerSiErreur, OOT_AnnulerSiErreur}) {
    SCOPED_TRACE(int(Option));
    EXPECT_FALSE(S->SupprimerNonUtilisees(Option));  // nil when no deletion failed
  }
  EXPECT_FALSE(FBase->Table<TXiDiscipline>()->ArticleExiste(Libre));
  EXPECT_TRUE(FBase->Table<TXiDiscipline>()->ArticleExiste(Utilisee));
  S->Creer(u"C", u"", Libre);
  // This third option returns a result even when nothing failed. Only C is unused at this point,
  // which gives one success.
  TRef<IResultatOperationTableau> R = Supports<IResultatOperationTableau>(S->SupprimerNonUtilisees(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 1);
  // A result even with nothing deleted.
  R = Supports<IResultatOperationTableau>(S->SupprimerNonUtilisees(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 0);
}

// The four teacher attributes: the teachers that carry a deleted item lose it; built-in items
// stay.
TEST_F(ListesReference, LesAttributsDesProfesseursQuittentLeursProfesseurs) {
  // One row for each attribute: how to create an item, give it to a teacher and delete it, and
  // which field of the teacher must then be 0. The same loop can so test four services that share
  // no common type here.
  struct TCas {
    const char* Nom;
    std::function<Cardinal(const String&)> Creer;
    std::function<void(Cardinal, Cardinal)> Donner;
    std::function<void(Cardinal)> Supprimer;
    // A pointer to a member, so that the loop reads the right field of the teacher without knowing
    // which attribute it is testing.
    Cardinal TypeProfesseur::*Champ;
  };
  const TRef<IServiceProfesseur> Profs = GetServiceProfesseur(Liste());
  // Builds the creation function for the services whose Creer takes a label and an output number.
  // The service is captured by value, since the returned function is used after this call has
  // ended. The function's service also takes an origin, so it has its own lambda in the table.
  auto CreerPar = [](auto Service) {
    return [Service](const String& L) {
      Cardinal N = 0;
      Service->Creer(L, N);
      return N;
    };
  };
  const std::vector<TCas> Cas = {
      {"fonction",
       [&](const String& L) {
         Cardinal N = 0;
         GetServiceFonctionProf(Liste())->Creer(OCFP_Utilisateur, L, N);
         return N;
       },
       [&](Cardinal P, Cardinal N) { Profs->ModifierFonctionProf(P, N); },
       [&](Cardinal N) { GetServiceFonctionProf(Liste())->Supprimer(N); }, &TypeProfesseur::NumeroFonctionProf},
      {"grade", CreerPar(GetServiceGrade(Liste())), [&](Cardinal P, Cardinal N) { Profs->ModifierGrade(P, N); },
       [&](Cardinal N) { GetServiceGrade(Liste())->Supprimer(N); }, &TypeProfesseur::NumeroGrade},
      {"modalite", CreerPar(GetServiceModaliteAffectation(Liste())),
       [&](Cardinal P, Cardinal N) { Profs->ModifierModaliteAffectation(P, N); },
       [&](Cardinal N) { GetServiceModaliteAffectation(Liste())->Supprimer(N); }, &TypeProfesseur::NumeroModaliteAffectation},
      {"nature", CreerPar(GetServiceNatureSupport(Liste())), [&](Cardinal P, Cardinal N) { Profs->ModifierNatureSupport(P, N); },
       [&](Cardinal N) { GetServiceNatureSupport(Liste())->Supprimer(N); }, &TypeProfesseur::NumeroNatureSupport},
  };
  // One teacher serves all the rows. Each row sets, deletes and checks its own field, so the rows
  // do not disturb each other.
  const Cardinal P = Professeur(u"Hugo", 0);
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal N = C.Creer(u"Article de l'utilisateur");
    C.Donner(P, N);
    C.Supprimer(N);
    EXPECT_EQ(Professeurs().Lire(P).*C.Champ, 0u);
  }
  // A grade made built-in by its origin is neither renamed nor deleted.
  TypeGrade Agrege{};
  // The origin alone sets this grade apart from the one deleted in the loop, which was created
  // from a label and could go.
  Agrege.OrigineCreation = OCG_Pre_AGREGE;
  Agrege.Libelle = u"Agrégé";
  Cardinal G = 0;
  GetServiceGrade(Liste())->CreerSurModele(Agrege, G);
  EXPECT_THROW(GetServiceGrade(Liste())->ModifierLibelle(G, u"Agrege"), Exception);
  EXPECT_THROW(GetServiceGrade(Liste())->Supprimer(G), Exception);
  EXPECT_TRUE(FBase->Table<TXiGrade>()->ArticleExiste(G));
}

TEST_F(ListesReference, LesPolesEtLeurCoordinateur) {
  const TRef<IServicePoleDisciplinaire> S = GetServicePoleDisciplinaire(Liste());
  auto& Poles = *FBase->Table<TXiPoleDisciplinaire>();
  Cardinal Vide = 0, A = 0, B = 0;
  S->Creer(u"", Vide);
  // The pole with no name becomes the empty pole only through this call, which gives its number to
  // the table. From then on the service refuses to change its coordinator or to delete it.
  Poles.DefinirPoleVide(Vide);
  S->Creer(u"Sciences", A);
  S->Creer(u"Lettres", B);
  const Cardinal P = Professeur(u"Curie", 0);
  // A coordinator other than 0 must be an existing teacher, whereas 0 is accepted further down to
  // remove him.
  EXPECT_THROW(S->ModifierCoordinateur(A, 999), EExceptionArticleInexistant);
  // No failure, hence an empty result. It also gives A and B a coordinator, without which the
  // zeros checked below would prove nothing.
  EXPECT_FALSE(S->ModifierCoordinateurTableau({A, B}, P, OOT_ContinuerSiErreur));
  // One failure: the partial result holds it and counts no success; the others are changed.
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(S->ModifierCoordinateurTableau({A, Vide, B}, 0, OOT_ContinuerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_EQ(R->NbSucces(), 0);
  // A and B stand on either side of the refused empty pole, so the zeros show that the work went
  // on past it, even though the result counts no success.
  EXPECT_EQ(Poles.Lire(A).NumeroCoordinateur, 0u);
  EXPECT_EQ(Poles.Lire(B).NumeroCoordinateur, 0u);
  // The empty pole stays; another goes with its teacher links, the other pole's kept.
  EXPECT_THROW(S->Supprimer(Vide), Exception);
  const TRef<IServiceRelationProfPoleDisciplinaire> Liens = GetServiceRelationProfPoleDisciplinaire(Liste());
  Cardinal LienA = 0, LienB = 0;
  // The same teacher is linked to both poles, so the deletion of A must choose the links by pole
  // and not by teacher.
  Liens->Creer(P, A, LienA);
  Liens->Creer(P, B, LienB);
  S->Supprimer(A);
  EXPECT_FALSE(Poles.ArticleExiste(A));
  EXPECT_FALSE(FBase->Table<TXiRelationProfPoleDisciplinaire>()->ArticleExiste(LienA));
  EXPECT_TRUE(FBase->Table<TXiRelationProfPoleDisciplinaire>()->ArticleExiste(LienB));
}

// The companies' and tutors' stand-ins over their tables: a civility and an insurer that a
// company and a tutor name leave them before their deletion; a tutor whose own login record is
// deleted gets a new one.
class ListesReferenceEntreprises : public ServicesEleves {
 protected:
  // Makes a login record of the tutors' connection kind and returns its number. Only the login's
  // text is set after the initial contents.
  Cardinal Login(TypeGenreAuthentifiant AGenre, const String& ALogin) {
    TypeAuthentifiant A;
    Table<TXiAuthentifiant>().InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
    A.Login.SetValeur(ALogin);
    return Table<TXiAuthentifiant>().Creer(A);
  }
  // The tutor receives two login records of different kinds, each created just before its number
  // is stored. ACivilite is 0 for a tutor without one.
  Cardinal Maitre(Cardinal AEntreprise, Cardinal ACivilite) {
    TypeMaitreDeStage M;
    Table<TXiMaitreDeStage>().InitialiserContenu(M);
    M.Nom = u"Durand";
    M.Prenoms = u"Anne";
    M.NumeroEntreprise = AEntreprise;
    M.NumeroCivilite = ACivilite;
    M.NumeroAuthentifiant = Login(GAut_Dorvan, u"adurand");
    M.NumeroAuthentifiantENT = Login(GAut_ENT, u"ent.durand");
    return Table<TXiMaitreDeStage>().Creer(M);
  }
};

TEST_F(ListesReferenceEntreprises, CiviliteEtAssureurQuittentEntreprisesEtTuteurs) {
  Cardinal Civilite = 0, Assureur = 0;
  GetServiceCivilite(Liste())->Creer(u"Dr", Civilite);
  GetServiceCompagnieAssurance(Liste())->Creer(u"Mutuelle", Assureur);
  // The company carries both items to be deleted, and a name that must not change.
  const Cardinal E = Article<TXiEntreprise>([&](TypeEntreprise& X) {
    X.RaisonSociale = u"Lenoir";
    X.NumeroCiviliteResponsable = Civilite;
    X.NumeroCompagnieAssurance = Assureur;
  });
  const Cardinal M = Maitre(E, Civilite);
  // The civility has two carriers here, the company's contact and the tutor, while the insurer has
  // only the company. Both deletions are over before anything is read back.
  GetServiceCivilite(Liste())->Supprimer(Civilite);
  GetServiceCompagnieAssurance(Liste())->Supprimer(Assureur);
  EXPECT_FALSE(Table<TXiCivilite>().ArticleExiste(Civilite));
  EXPECT_FALSE(Table<TXiCompagnieAssurance>().ArticleExiste(Assureur));
  const TypeEntreprise LuE = Table<TXiEntreprise>().Lire(E);
  EXPECT_EQ(LuE.NumeroCiviliteResponsable, 0u);
  EXPECT_EQ(LuE.NumeroCompagnieAssurance, 0u);
  // The cascade writes to the company's record twice, and its name must come through both.
  EXPECT_EQ(LuE.RaisonSociale, u"Lenoir");
  EXPECT_EQ(Table<TXiMaitreDeStage>().Lire(M).NumeroCivilite, 0u);
}

// Clearing is not enough here: a tutor must not be left without a login record of his own, so the
// deletion of the old one leads to a new one.
TEST_F(ListesReferenceEntreprises, UnTuteurPriveDeSonLoginEnRecoitUnNouveau) {
  const Cardinal E = Article<TXiEntreprise>([](TypeEntreprise& X) { X.RaisonSociale = u"Lenoir"; });
  const Cardinal M = Maitre(E, 0);
  // A copy from before the deletion, kept for its two login numbers, which the checks below
  // compare with the new ones.
  const TypeMaitreDeStage Avant = Table<TXiMaitreDeStage>().Lire(M);
  GetServiceAuthentifiant(Liste())->Supprimer(Avant.NumeroAuthentifiant);
  const TypeMaitreDeStage Apres = Table<TXiMaitreDeStage>().Lire(M);
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(Avant.NumeroAuthentifiant));
  // Stops here if the tutor has no login, since the record is read by this number further down.
  ASSERT_NE(Apres.NumeroAuthentifiant, 0u);
  EXPECT_NE(Apres.NumeroAuthentifiant, Avant.NumeroAuthentifiant);
  // The second login record was not the one deleted, so its number must stay the same.
  EXPECT_EQ(Apres.NumeroAuthentifiantENT, Avant.NumeroAuthentifiantENT);
  const TypeAuthentifiant Nouveau = Table<TXiAuthentifiant>().Lire(Apres.NumeroAuthentifiant);
  // The new record must have the same kind and connection as the one Login made, or it would not
  // serve as its replacement.
  EXPECT_EQ(Nouveau.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Nouveau.GenreConnexion, GConnex_MaitresStages);
  // The new record must also come with a password already filled in.
  EXPECT_FALSE(Nouveau.MotDePasse.GetValeur().empty());
}

}  // namespace
}  // namespace qv
