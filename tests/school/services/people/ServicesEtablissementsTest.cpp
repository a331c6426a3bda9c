// The establishments' services: the address made on the first change that needs it, the changes
// that keep what the client may not set, the held establishments found by national number, the
// deletion's cascade and its rollback, what may be deleted, the export folders, the first-language
// links.
#include <gtest/gtest.h>

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "services/ResultatsServices.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The establishment service whose deletion finds, for the steps the test gives, those records.
class TServiceEtablissementEssai : public TServiceEtablissement {
 public:
  using TServiceEtablissement::TServiceEtablissement;
  // Numbers handed back in place of the real search, by deletion step. A test fills it directly
  // through FService. A step without an entry keeps the real search.
  std::map<TypeEtape, TCardinalDynArray> Listes;

 protected:
  // The deletion asks this method which records a step must handle, so overriding it lets a test
  // feed a step with numbers no table holds. An entry with an empty array still counts as an
  // entry: it returns nothing and does not fall back on the parent's search.
  TCardinalDynArray Liste(TypeEtape AEtape, Cardinal N) override {
    if (const auto I = Listes.find(AEtape); I != Listes.end()) return I->second;
    return TServiceEtablissement::Liste(AEtape, N);
  }
};

// gtest builds this fixture again for each test, so the base, the service list and the records
// never pass from one test to the next. The helpers return record numbers, and the tests read the
// tables directly to check what the services stored.
class Etablissements : public ::testing::Test {
 protected:
  Etablissements() {
    PreparerEleves(*FBase);
    PreparerProfesseurs(*FBase);
    // The main held establishment was loaded with ident 1; the default print header a new held
    // establishment takes.
    Table<TXiEtablissementBase>().SetCompteurIdent(1);
    Table<TXiEntete>().SetNumeroEntetePrincipal(CreerArticleVide(&Table<TXiEntete>(), [](TypeEnteteCP&) {}));
    // Set before a test makes an address, so that the default dialling code (+33) can be told from
    // one that a change has emptied.
    FBase->Parametres<TParametresContact>()->SetIndicatifTelephonique(u"+33");
    // The rights profile a new teacher takes.
    CreerArticleVide(&Table<TXiAutorisationProfesseur>(),
                     [](TypeAutorisationProfesseur& P) { P.OrigineCreation = OCAPr_Pre_Profil1; });
    CreerServicesPersonnes(Liste(), nullptr, FBase.get());
    // The test's establishment service takes the place of the list's.
    Liste()->DefinirProxy(IServiceEtablissement::IID, nullptr);
    // The slot is emptied just before because a list that already holds a service for an interface
    // keeps it. Without that step this object would exist, but calls made through the list would
    // still reach the service created earlier.
    FService = Creer<TServiceEtablissementEssai>(Liste(), nullptr, FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  // Looks the service up in the list. It is the same object as FService, which is kept under its
  // own type so that a test can reach Listes.
  TRef<IServiceEtablissement> Service() { return GetServiceEtablissement(Liste()); }
  TRef<IServiceEtablissementBase> Tenus() { return GetServiceEtablissementBase(Liste()); }
  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }
  TXiEleve_Base& Eleves() { return *TableEleves(*FBase); }
  // The national number is empty by default, and several establishments may have it empty. The new
  // number comes back through the last argument.
  Cardinal Etablissement(const String& ANom, const String& ARNE = u"") {
    Cardinal N = 0;
    Service()->Creer(ANom, ARNE, {}, N);
    return N;
  }
  TypeEtablissement Lire(Cardinal N) { return Table<TXiEtablissement>().Lire(N); }
  // Follows the establishment's address number. Use it only after a change that makes the address:
  // until then that number is 0 and there is no address to read.
  TypeCoordonnees Adresse(Cardinal N) { return Table<TXiCoordonnees>().Lire(Lire(N).NumeroCoordonnees); }
  // The students share their first name and third value, so the name alone tells them apart. Tests
  // that loop add the establishment's number to it.
  Cardinal Eleve(const String& ANom) {
    Cardinal N = 0;
    GetServiceEleve(Liste())->Creer(ANom, u"Marie", 40000, N);
    return N;
  }
  // The creation takes only the names, so the other school is written straight into the teacher's
  // record afterwards, without going through the service.
  Cardinal Professeur(const String& ANom, Cardinal AEtablissement) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Paul", N);
    ModifierArticleExistant(&Table<TXiProfesseur>(), N, [&](TypeProfesseur& P) { P.NumeroEtablissementVS = AEtablissement; });
    return N;
  }
  Cardinal Historique(Cardinal AEtablissement) {
    // The local constant hides the method of the same name from its own initialiser onwards, hence
    // this->. Establishment 7 gets a student called HISTO7, so two calls for different
    // establishments make different students.
    const Cardinal Eleve = this->Eleve(u"HISTO" + IntToStr(Integer(AEtablissement)));
    return CreerArticleVide(&Table<TXiHistorique>(), [&](TypeHistorique& H) {
      H.GenreEleveHistorique = EH_Eleve;
      H.NumeroEleve = Eleve;
      H.NumeroEtablissement = AEtablissement;
    });
  }
  // Makes a new language at each call, then links it. The number returned is the link's, not the
  // language's.
  Cardinal LienLV1(Cardinal AEtablissement, const String& ALangue) {
    const Cardinal L = CreerArticleVide(&Table<TXiLV1>(), [&](TypeLV1& X) { X.Libelle = ALangue; });
    Cardinal N = 0;
    GetServiceRelationEtablissementLV1(Liste())->Creer(AEtablissement, L, N);
    return N;
  }

  // The order of these members matters: the environment takes the base's pointer when it is built,
  // so the base has to come first. Destruction runs the other way, releasing the service and the
  // environment while the base still exists.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceEtablissementEssai> FService;
};

// Three field changes must add one address in all: the first creates and links it, the next two
// find the number already set and write into the same record.
TEST_F(Etablissements, LaPremiereAdresseEstCreeePuisSeulementModifiee) {
  const Cardinal E = Etablissement(u"Lycée Hugo");
  // Taken as a starting point, so the checks hold whatever number of addresses the base already
  // has.
  const Cardinal Adresses = Table<TXiCoordonnees>().NombreArticles();
  Service()->ModifierAdresse1(E, u"1 rue Haute");
  const Cardinal C = Lire(E).NumeroCoordonnees;
  ASSERT_NE(C, 0u);
  EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), Adresses + 1u);
  Service()->ModifierAdresse2(E, u"Bâtiment B");
  Service()->ModifierFax(E, u"0102");
  EXPECT_EQ(Lire(E).NumeroCoordonnees, C);
  EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), Adresses + 1u);
  const TypeCoordonnees A = Adresse(E);
  EXPECT_EQ(A.Adresse1, u"1 rue Haute");
  EXPECT_EQ(A.Adresse2, u"Bâtiment B");
  // The fax has no field of its own in the address: it is stored as the other telephone.
  EXPECT_EQ(A.AutreTelephone, u"0102");
  // The tests use 987654 as a number no record has. A change to a missing establishment throws
  // instead of passing silently.
  EXPECT_THROW(Service()->ModifierAdresse1(987654, u"x"), EExceptionArticleInexistant);
}

TEST_F(Etablissements, LeTelephoneDeScolariteVideLIndicatifQueLAdresseEntiereGarde) {
  // On a new address and on an existing one the schooling phone has no dialling code.
  const Cardinal Nouveau = Etablissement(u"A");
  Service()->ModifierTelScolarite(Nouveau, u"0601");
  EXPECT_EQ(Adresse(Nouveau).TelephonePortable.Indicatif, u"");
  EXPECT_EQ(Adresse(Nouveau).TelephonePortable.Numero, u"0601");
  const Cardinal Existant = Etablissement(u"B");
  Service()->ModifierAdresse1(Existant, u"x");
  // An address made for a street line alone already gets the default code from the contact
  // settings. This check gives the next change something to empty.
  EXPECT_EQ(Adresse(Existant).TelephonePortable.Indicatif, u"+33");
  Service()->ModifierTelScolarite(Existant, u"0602");
  EXPECT_EQ(Adresse(Existant).TelephonePortable.Indicatif, u"");
  // The whole block on a bare establishment keeps the address table's default dialling code.
  const Cardinal Nu = Etablissement(u"C");
  // The block's names differ from the address's fields: TelSecretariat goes to TelephoneFixe,
  // TelScolarite to the number of TelephonePortable, and Fax to AutreTelephone.
  TypeCoordonneesEtablissement Bloc;
  Bloc.Adresse1 = u"2 place";
  Bloc.TelSecretariat = u"0101";
  Bloc.TelScolarite = u"0603";
  Bloc.Fax = u"0909";
  Bloc.EMail = u"c@ecole.fr";
  Service()->ModifierCoordonnees(Nu, Bloc);
  const TypeCoordonnees A = Adresse(Nu);
  EXPECT_EQ(A.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(A.TelephonePortable.Numero, u"0603");
  EXPECT_EQ(A.TelephoneFixe, u"0101");
  EXPECT_EQ(A.AutreTelephone, u"0909");
  EXPECT_EQ(A.Email, u"c@ecole.fr");
  // Given again, the block replaces the same address.
  const Cardinal C = Lire(Nu).NumeroCoordonnees;
  Bloc.Adresse1 = u"3 place";
  Service()->ModifierCoordonnees(Nu, Bloc);
  EXPECT_EQ(Lire(Nu).NumeroCoordonnees, C);
  EXPECT_EQ(Adresse(Nu).Adresse1, u"3 place");
}

TEST_F(Etablissements, LeCourrielPasseLeDrapeauDeLAppelantDansLesDeuxCas) {
  // With the flag, a first e-mail would make e-mails allowed: False leaves them refused.
  const Cardinal SansAdresse = Etablissement(u"A");
  Service()->ModifierEmail(SansAdresse, u"a@ecole.fr", false);
  EXPECT_EQ(Adresse(SansAdresse).Email, u"a@ecole.fr");
  EXPECT_FALSE(Adresse(SansAdresse).EmailAutorise);
  const Cardinal AvecAdresse = Etablissement(u"B");
  Service()->ModifierAdresse1(AvecAdresse, u"x");
  Service()->ModifierEmail(AvecAdresse, u"b@ecole.fr", false);
  EXPECT_EQ(Adresse(AvecAdresse).Email, u"b@ecole.fr");
  EXPECT_FALSE(Adresse(AvecAdresse).EmailAutorise);
  // The counterpart of the two cases above: with True the e-mails do become allowed. Without it,
  // the False checks would also pass if the service ignored the flag.
  const Cardinal Autorise = Etablissement(u"C");
  Service()->ModifierEmail(Autorise, u"c@ecole.fr", true);
  EXPECT_TRUE(Adresse(Autorise).EmailAutorise);
}

// A template gives the establishment its name, but neither its address number nor its Ident, which
// belong to the stored record.
TEST_F(Etablissements, LesModelesNeDonnentPasLAdresse) {
  const Cardinal E = Etablissement(u"A");
  Service()->ModifierAdresse1(E, u"x");
  const TypeEtablissement Stocke = Lire(E);
  TypeEtablissement Modele = Stocke;
  Modele.Nom = u"Autre";
  // Both values are wrong on purpose, one past the stored address and fifty past the stored Ident.
  // If the service copied either, the comparison with Stocke would show it.
  Modele.NumeroCoordonnees = Stocke.NumeroCoordonnees + 1;
  Modele.Ident = Stocke.Ident + 50;
  Service()->ModifierSurModele(E, Modele);
  EXPECT_EQ(Lire(E).Nom, u"Autre");
  EXPECT_EQ(Lire(E).NumeroCoordonnees, Stocke.NumeroCoordonnees);
  EXPECT_EQ(Lire(E).Ident, Stocke.Ident);
  EXPECT_THROW(Service()->ModifierSurModele(987654, Modele), EExceptionArticleInexistant);
  Cardinal Copie = 0;
  // Stocke has an address, yet the copy starts at 0. Two establishments sharing one address would
  // be a trap, because deleting an establishment deletes its address too.
  Service()->CreerSurModele(Stocke, Copie);
  EXPECT_EQ(Lire(Copie).NumeroCoordonnees, 0u);
}

TEST_F(Etablissements, UnEtablissementTenuTrouveLeSienParSonNumeroNational) {
  const Cardinal Connu = Etablissement(u"Collège Nord", u"0750001A");
  // A decoy for the third case, which asks for the same name and the same empty number. An empty
  // national number must match nothing.
  const Cardinal SansNumero = Etablissement(u"Sans numéro");
  struct Cas {
    const char16_t* Nom;
    const char16_t* RNE;
    bool Nouveau;
  };
  // Case 1 gives the known number with another name and must find Connu. Case 2 gives an unknown
  // number and must create. Case 3 repeats the name and empty number of SansNumero and must create
  // all the same, so the name is no key.
  for (const Cas& C : {Cas{u"Autre nom", u"0750001A", false}, Cas{u"Collège Sud", u"0750002B", true},
                       Cas{u"Sans numéro", u"", true}}) {
    SCOPED_TRACE(StringVersUtf8(C.RNE));
    // Counted again for each case because the cases build on one another: the establishment added
    // by the second is already in the third's starting count.
    const Cardinal Avant = Table<TXiEtablissement>().NombreArticles();
    Cardinal Tenu = 0;
    Tenus()->Creer(Et_Secondaire, C.Nom, C.RNE, Tenu);
    const TypeEtablissementBase B = Table<TXiEtablissementBase>().Lire(Tenu);
    EXPECT_EQ(B.Rang, Et_Secondaire);
    EXPECT_EQ(Table<TXiEtablissement>().NombreArticles(), Avant + (C.Nouveau ? 1u : 0u));
    if (C.Nouveau) {
      EXPECT_NE(B.NumeroEtablissement, SansNumero);
      EXPECT_EQ(Lire(B.NumeroEtablissement).Nom, C.Nom);
      EXPECT_EQ(Lire(B.NumeroEtablissement).NumeroRNE, C.RNE);
    } else {
      // When the number is found, the name passed to the creation is dropped and the existing
      // establishment keeps its own.
      EXPECT_EQ(B.NumeroEtablissement, Connu);
      EXPECT_EQ(Lire(Connu).Nom, u"Collège Nord");
    }
  }
}

// The deletion treats two groups differently. The address, the language and orientation links and
// the history row go with the establishment. Alice and her orientation entry stay, with their
// establishment number set to 0.
TEST_F(Etablissements, LaSuppressionLibereElevesAdresseLiensEtHistorique) {
  const Cardinal E = Etablissement(u"Ancien collège");
  Service()->ModifierAdresse1(E, u"x");
  const Cardinal C = Lire(E).NumeroCoordonnees;
  const Cardinal Alice = Eleve(u"ALICE");
  GetServiceEleve(Liste())->ModifierDernierEtablissement(Alice, E);
  const Cardinal Langue = LienLV1(E, u"Anglais");
  TypeRelationOrientationEtablissement LienOrientation{};
  // This link is put straight into its table, with its Ident given by hand. Orientation 1 is a
  // number the test makes no record for, and the insertion accepts it.
  LienOrientation.Ident = 9001;
  LienOrientation.NumeroOrientation = 1;
  LienOrientation.NumeroEtablissement = E;
  const Cardinal Orientation = Table<TXiRelationOrientationEtablissement>().CreerArticleSansControle(LienOrientation);
  // Stops the test here if nothing was stored: the later check that the link is gone would
  // otherwise prove nothing.
  ASSERT_NE(Orientation, 0u);
  const Cardinal Historique = this->Historique(E);
  // Alice's orientation entry names the establishment and a zone.
  const Cardinal Zone = CreerArticleVide(&Table<TXiZone>(), [](TypeZone& Z) { Z.Libelle = u"Nord"; });
  // The zone is there to show that the deletion clears one field and not the whole entry: the
  // establishment number becomes 0 and the zone number stays.
  const Cardinal Choix = CreerArticleVide(&Table<TXiOrientationEleve>(), [&](TypeOrientationEleve& O) {
    O.NumeroEleve = Alice;
    O.NumeroEtablissement = E;
    O.NumeroZone = Zone;
  });
  Boolean ParEleves = false;
  // This False does not stop Supprimer, which succeeds just below. A caller that wants to respect
  // the answer has to ask before deleting.
  EXPECT_FALSE(GetServiceIntegriteEtablissement(Liste())->EstSupprimable(E, ParEleves));  // its language link
  EXPECT_TRUE(ParEleves);

  Service()->Supprimer(E);
  EXPECT_FALSE(Table<TXiEtablissement>().ArticleExiste(E));
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(C));
  EXPECT_FALSE(Table<TXiRelationEtablissementLV1>().ArticleExiste(Langue));
  EXPECT_FALSE(Table<TXiRelationOrientationEtablissement>().ArticleExiste(Orientation));
  EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(Historique));
  EXPECT_EQ(Eleves().Lire(Alice).NumeroDernierEtablissement, 0u);
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix).NumeroEtablissement, 0u);
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix).NumeroZone, Zone);
}

TEST_F(Etablissements, UneReferenceRestanteAnnuleToute) {
  // A teacher's other school and a student's previous schooling are not cleared: the table
  // refuses the deletion and everything done before is undone.
  const auto NommerParProfesseur = [&](Cardinal E) { Professeur(u"PROF" + IntToStr(Integer(E)), E); };
  const auto NommerParScolaritePrecedente = [&](Cardinal E) {
    const Cardinal Bruno = Eleve(u"BRUNO" + IntToStr(Integer(E)));
    ModifierArticleExistant(&Eleves(), Bruno, [&](TypeEleve& X) { X.ScolaritePrecedente.NumeroEtablissement = E; });
  };
  // Each lambda has a type of its own, so both are converted to std::function to fit in one braced
  // list.
  for (const auto& Nommer : {std::function<void(Cardinal)>(NommerParProfesseur),
                             std::function<void(Cardinal)>(NommerParScolaritePrecedente)}) {
    const Cardinal E = Etablissement(u"Nommé");
    Service()->ModifierAdresse1(E, u"x");
    const Cardinal C = Lire(E).NumeroCoordonnees;
    const Cardinal Alice = Eleve(u"ALICE" + IntToStr(Integer(E)));
    GetServiceEleve(Liste())->ModifierDernierEtablissement(Alice, E);
    // Comes after the address and Alice's last school, so the deletion has something to clear
    // before the table refuses.
    Nommer(E);
    EXPECT_THROW(Service()->Supprimer(E), Exception);
    EXPECT_TRUE(Table<TXiEtablissement>().ArticleExiste(E));
    EXPECT_TRUE(Table<TXiCoordonnees>().ArticleExiste(C));
    // Here the rollback is seen across tables: the establishment has its address number back and
    // Alice her last school, two references that a successful deletion clears.
    EXPECT_EQ(Lire(E).NumeroCoordonnees, C);
    EXPECT_EQ(Eleves().Lire(Alice).NumeroDernierEtablissement, E);
  }
}

TEST_F(Etablissements, LesLiensDesTablesEnAttentePassentParLeursServicesDansLOrdre) {
  TJournalEssai Journal;
  // The three recording services share one journal, so its lines show the order of the calls
  // across services and not just within each.
  CreerJournaliseEssai<IServiceRelationOrientationEtablissement>(Liste(), FBase.get(), &Journal);
  CreerJournaliseEssai<IServiceRelationSpecialiteEtablissement>(Liste(), FBase.get(), &Journal);
  CreerJournaliseEssai<IServiceRelationOptionEtablissement>(Liste(), FBase.get(), &Journal);
  // These numbers match no stored link. Their tens digit shows in the journal which step a call
  // came from.
  FService->Listes[TServiceEtablissement::RelationsOrientation] = {11, 12};
  FService->Listes[TServiceEtablissement::RelationsSpecialite] = {21};
  FService->Listes[TServiceEtablissement::RelationsOption] = {31, 32};
  const Cardinal Refuse = Etablissement(u"Refusé");
  // Options are the last of the three steps, so the failure comes once the orientation and
  // speciality links have been handled, and the establishment must still be there.
  Journal.Echec = u"IServiceRelationOptionEtablissement";
  EXPECT_THROW(Service()->Supprimer(Refuse), Exception);
  EXPECT_TRUE(Table<TXiEtablissement>().ArticleExiste(Refuse));

  // The refused attempt left its calls in the journal. They have to go before the successful
  // deletion is compared line by line.
  Journal.Appels.clear();
  // No service has this name, so none fails from here on.
  Journal.Echec = u"aucune";
  const Cardinal E = Etablissement(u"Offrant");
  Service()->Supprimer(E);
  // Orientation and speciality links are deleted one call at a time, options in a single array
  // call. A change in the grouping or the order breaks this comparison.
  EXPECT_EQ(Journal.Lignes(), (std::vector<String>{
                                  u"IServiceRelationOrientationEtablissement.Supprimer 11",
                                  u"IServiceRelationOrientationEtablissement.Supprimer 12",
                                  u"IServiceRelationSpecialiteEtablissement.Supprimer 21",
                                  u"IServiceRelationOptionEtablissement.SupprimerTableau 31,32,0",
                              }));
  EXPECT_FALSE(Table<TXiEtablissement>().ArticleExiste(E));
}

TEST_F(Etablissements, EstSupprimableSelonCeQuiLeNomme) {
  const auto EstSupprimable = [&](Cardinal E, Boolean& AParEleves) {
    return GetServiceIntegriteEtablissement(Liste())->EstSupprimable(E, AParEleves);
  };
  // Starts at True so that the check after the first call proves the method writes the flag even
  // when nothing names the establishment.
  Boolean ParEleves = true;
  const Cardinal Libre = Etablissement(u"Libre");
  EXPECT_TRUE(EstSupprimable(Libre, ParEleves));
  EXPECT_FALSE(ParEleves);
  // Students, even by their previous schooling, and history rows only raise the flag.
  const Cardinal ParScolarite = Etablissement(u"Scolarité");
  const Cardinal Bruno = Eleve(u"BRUNO");
  ModifierArticleExistant(&Eleves(), Bruno,
                          [&](TypeEleve& X) { X.ScolaritePrecedente.NumeroEtablissement = ParScolarite; });
  // True with the flag raised is no promise that Supprimer will succeed: a previous schooling left
  // in place makes it throw, as UneReferenceRestanteAnnuleToute shows.
  EXPECT_TRUE(EstSupprimable(ParScolarite, ParEleves));
  EXPECT_TRUE(ParEleves);
  const Cardinal ParHistorique = Etablissement(u"Historique");
  Historique(ParHistorique);
  EXPECT_TRUE(EstSupprimable(ParHistorique, ParEleves));
  EXPECT_TRUE(ParEleves);
  // A held establishment or a teacher makes it not deletable.
  Cardinal Tenu = 0;
  Tenus()->Creer(Et_Secondaire, u"Annexe", u"", Tenu);
  // Tenu is the number of the held record, not of an establishment, so the establishment's number
  // is read from that record first.
  EXPECT_FALSE(EstSupprimable(Table<TXiEtablissementBase>().Lire(Tenu).NumeroEtablissement, ParEleves));
  const Cardinal ParProfesseur = Etablissement(u"Professeur");
  Professeur(u"DUPONT", ParProfesseur);
  EXPECT_FALSE(EstSupprimable(ParProfesseur, ParEleves));
  // A missing establishment gives False here, whereas the methods that change one throw.
  EXPECT_FALSE(EstSupprimable(987654, ParEleves));
}

TEST_F(Etablissements, LePrincipalTenuResteEtUnSecondaireSEnVa) {
  const Cardinal Principal = Table<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
  // With 0 the next check would be trying to delete a missing record instead of the main one.
  ASSERT_NE(Principal, 0u);
  // The message is compared whole, so rewording it in the service means changing it here.
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Tenus()->Supprimer(Principal); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  Cardinal Secondaire = 0;
  Tenus()->Creer(Et_Secondaire, u"Annexe", u"", Secondaire);
  Tenus()->Supprimer(Secondaire);
  EXPECT_FALSE(Table<TXiEtablissementBase>().ArticleExiste(Secondaire));
}

TEST_F(Etablissements, LesCheminsDExportSontGardesSansCaractereDeControle) {
  const Cardinal Principal = Table<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
  Tenus()->ModifierCheminExportVelTrac(Principal, u"C:\\Exports");
  Tenus()->ModifierCheminExportSocleEnt(Principal, u"D:\\Socle ENT");
  EXPECT_EQ(Table<TXiEtablissementBase>().Lire(Principal).CheminExportationVeltrac, u"C:\\Exports");
  EXPECT_EQ(Table<TXiEtablissementBase>().Lire(Principal).CheminExportationSocleEnt, u"D:\\Socle ENT");
  // Line feed, tab and DEL, each in the middle of the path. DEL (0x7F) lies above the printable
  // ASCII characters, so a check for codes under 0x20 alone would let it through. The escape ends
  // at the p, which is no hexadecimal digit; a letter from a to f there would be read as part of
  // it.
  for (const String& Chemin : {String(u"C:\\Ex\nports"), String(u"C:\\Ex\tports"), String(u"C:\\Ex\x7Fports")}) {
    EXPECT_EQ(essai::MessageDe<EResultat>([&] { Tenus()->ModifierCheminExportVelTrac(Principal, Chemin); }),
              u"Modification impossible");
    EXPECT_THROW(Tenus()->ModifierCheminExportSocleEnt(Principal, Chemin), EResultat);
  }
  // The six refused changes wrote nothing: both folders are still the first ones given, including
  // the one with a space.
  EXPECT_EQ(Table<TXiEtablissementBase>().Lire(Principal).CheminExportationVeltrac, u"C:\\Exports");
  EXPECT_EQ(Table<TXiEtablissementBase>().Lire(Principal).CheminExportationSocleEnt, u"D:\\Socle ENT");
}

TEST_F(Etablissements, UnLienDeLangueVeutSesDeuxArticlesUneFois) {
  const Cardinal E = Etablissement(u"Accueil");
  const Cardinal L = CreerArticleVide(&Table<TXiLV1>(), [](TypeLV1& X) { X.Libelle = u"Allemand"; });
  Cardinal N = 0;
  GetServiceRelationEtablissementLV1(Liste())->Creer(E, L, N);
  struct Cas {
    Cardinal Etablissement, Langue;
  };
  // In turn: no establishment, no language, a missing establishment, a missing language, and the
  // pair linked just above. The last is refused only because the link already exists.
  for (const Cas& C : {Cas{0, L}, Cas{E, 0}, Cas{987654, L}, Cas{E, 987654}, Cas{E, L}}) {
    Cardinal Refuse = 0;
    EXPECT_THROW(GetServiceRelationEtablissementLV1(Liste())->Creer(C.Etablissement, C.Langue, Refuse), Exception);
  }
  EXPECT_EQ(Table<TXiRelationEtablissementLV1>().NombreArticles(), 1u);
  EXPECT_THROW(GetServiceRelationEtablissementLV1(Liste())->Supprimer(987654), EExceptionArticleInexistant);
}

TEST_F(Etablissements, UnServiceDejaRecenseGardeSaPlaceEtLIntegriteResteLocale) {
  // The list already holds the test's service: another one leaves it, and the integrity
  // interface is server-only.
  Creer<TServiceEtablissement>(Liste(), nullptr, FBase.get());
  // Both sides are compared as IInterface pointers, since an object with several bases can have a
  // different address for each.
  EXPECT_EQ(Liste()->GetProxy(IServiceEtablissement::IID)->GetImplementation().get(),
            static_cast<IInterface*>(FService.get()));
  EXPECT_EQ(Liste()->GetProxy(IServiceIntegriteEtablissement::IID)->GetMasqueTypeClient(), cMasqueServiceServeurSeul);
}

}  // namespace
}  // namespace test
}  // namespace qv
