// The homework book's services on a base of their own: entries (creation's key, copies, the
// first-Monday shift, the last-date check, deletion's cascade), categories, links, lesson
// contents (copies sharing their documents, assignment from a folder with its titles, deletion),
// documents (creation with its element, the file's name checked, deletion with the elements left
// empty) and the check that a connection acts for its own teacher only.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <cmath>

#include <filesystem>
#include <tuple>

#include "core/ordres/OrdreInvocationService.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/IdentiteAppelant.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/timetable/ServiceTravailAFaire.h"
#include "school/services/timetable/ServicesCahierDeTexte.h"
#include "school/services/timetable/ServicesContenuDeCours.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/services/timetable/ServiceRelationDossierProgressionElement.service.h"
#include "school/tables/teaching/Requetes_CahierDeTexte.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Takes the listed weeks one by one: Semaines({3, 30}) holds two weeks, not the interval between
// them. Intervalle in the fixture below is the one that fills a range.
TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine D;
  for (const Integer S : ASemaines) D.Inclure(S);
  return D;
}

// The external files' service as the documents call it: each file's name recorded, a record
// created for it; nothing written on disk.
class TFichiersExternesEssai : public TServiceEnregistreur, public virtual IServiceFichierExterne {
  QV_INTERFACES(TServiceEnregistreur, IServiceFichierExterne)
 public:
  TFichiersExternesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServiceEnregistreur(AListe, ABase) {
    Recenser<IServiceFichierExterne>(cMasqueServiceServeurSeul);
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  // The stream is ignored: the record gets the kind and the name as its relative path, and the
  // number handed back comes from the table. The services thus receive a real file number although
  // no content is stored.
  void CreerFichier(const String& ANom, Cardinal AGenre, TFluxSerialisable*, Cardinal& ANumeroCree) override {
    Noms.push_back(ANom);
    TypeFichierExterne F{};
    F.Genre = AGenre;
    F.CheminRelatif = ANom;
    ANumeroCree = TableDeBase<TXiFichierExterne>(BaseXi())->Creer(F);
  }
  // Adds the new name to the same list as the creations and leaves the record alone. Noms
  // therefore reads as the sequence of names asked for, creations and renamings together.
  void ModifierNomFichier(Cardinal, const String& ANom) override { Noms.push_back(ANom); }
  void ModifierFichier(Cardinal N, TFluxSerialisable*, Boolean) override {
    Enregistrer(u"ModifierFichier", {double(N)});
  }
  // Same effect on the table as SupprimerArticle below; what differs is the recorded name and the
  // second argument. The tests tell from these whether the stored file was to go with its record
  // or not.
  void SupprimerFichier(Cardinal N, Boolean AAccepte) override {
    Enregistrer(u"SupprimerFichier", {double(N), double(AAccepte)});
    TableDeBase<TXiFichierExterne>(BaseXi())->Supprimer(N);
  }
  void SupprimerArticle(Cardinal N) override {
    Enregistrer(u"SupprimerArticle", {double(N)});
    TableDeBase<TXiFichierExterne>(BaseXi())->Supprimer(N);
  }
  // The creations of a record alone hand back 0, and the physical operations further down answer
  // without doing anything. Only the operations that the documents' tests look at act or leave a
  // trace.
  void CreerEnregistrement(const String&, Cardinal, Int64, const String&, Cardinal& ANumeroCree) override { ANumeroCree = 0; }
  void CreerEnregistrementFichier(const String&, Cardinal, TFluxSerialisable*, Cardinal& ANumeroCree) override {
    ANumeroCree = 0;
  }
  Boolean ModifierEnregistrement(Cardinal, TFluxSerialisable*) override { return true; }
  Boolean RenommerFichierPhysique(const String&, const String&, Cardinal) override { return false; }
  void GestionFichierPhysiqueAbsent(Cardinal) override {}
  Boolean SupprimerFichierPhysique(Cardinal) override { return false; }
  void GetStreamFichier(Cardinal, TFluxSerialisable*& AStream) override { AStream = nullptr; }
  // Kept apart from Appels(), whose arguments are numbers and cannot hold a name.
  std::vector<String> Noms;
};

// Gives the files' table a configuration with a single kind, 1, whose folder is the root received
// at construction. The constructor of the fixture passes a folder under its temporary directory.
class TInstanciateurRacine : public TInstanciateurConfigurationFichierExterne {
 public:
  explicit TInstanciateurRacine(String ARacine) : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(std::move(ARacine)) {}

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override {
    const TRef<TConfigurationFichierExterne> C = Creer<TConfigurationFichierExterne>();
    C->AjouterGenre(1, FRacine);
    // C goes out of scope here, so what keeps the configuration alive is the second reference,
    // taken on the same object through its interface.
    return TRef<IConfigurationFichierExterne>(C.get());
  }

 private:
  String FRacine;
};

// A connection of a test: who logged in on it.
class TConnexionEssai final : public IConnexionAppelante {
 public:
  // The identity is fixed at construction, so a test makes one connection for each identity it
  // tries.
  explicit TConnexionEssai(TypeIdentiteConnexion AIdentite) : FIdentite(AIdentite) {}
  Cardinal GetTypesClientDeclares() override { return 2; }
  void AjouterTypesClientDeclares(Cardinal) override {}
  TypeIdentiteConnexion GetIdentiteConnectee() override { return FIdentite; }

 private:
  TypeIdentiteConnexion FIdentite;
};

class CahierDeTexte : public ServicesEleves {
 protected:
  // The body runs once the base fixture is complete. It adds the homework service and the files'
  // double, points the files' table at the temporary root, then makes the two teachers and the
  // course used by most tests.
  CahierDeTexte() {
    Creer<TServiceTravailAFaire>(Liste(), FBase.get());
    FFichiers = Creer<TFichiersExternesEssai>(Liste(), FBase.get());
    Table<TXiFichierExterne>().SetInstanciateurConfiguration(
        TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurRacine>(FRacine).get()));
    // The arguments are idents, while FDupont and FMartin keep the article numbers returned by the
    // table. The difference matters further on: stored files and connections are compared with 700
    // and 701, the services are called with the numbers.
    FDupont = Professeur(700);
    FMartin = Professeur(701);
    FCours = Cours(Intervalle(1, 30));
  }
  // Both ends are included: Intervalle(1, 20) holds weeks 1 to 20.
  static TypeDomaine Intervalle(Integer A, Integer B) {
    TypeDomaine D;
    D.InclureIntervalle(A, B);
    return D;
  }
  Cardinal Professeur(Cardinal AIdent) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = u"P" + IntToStr(Integer(AIdent));
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }
  // Written without checks, with only an ident and its weeks: such a course has no teacher, which
  // the tests on homework dates rely on.
  Cardinal Cours(const TypeDomaine& ADomaine) {
    TypeCours C{};
    Table<TXiCours>().InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.DomaineCours = ADomaine;
    return Table<TXiCours>().CreerArticleSansControle(C);
  }
  TRef<IServiceCahierDeTexte> Cahiers() { return GetServiceCahierDeTexte(Liste()); }
  TRef<IServiceContenuDeCours> Contenus() { return GetServiceContenuDeCours(Liste()); }
  TRef<IServiceDocumentJoint> Documents() { return GetServiceDocumentJoint(Liste()); }
  TRef<IServiceCategorieCahierDeTexte> Categories() { return GetServiceCategorieCahierDeTexte(Liste()); }
  TRef<IServiceRelationCahierDeTexteElement> Liens() { return GetServiceRelationCahierDeTexteElement(Liste()); }
  TRef<IServiceTravailAFaire> Travaux() { return GetServiceTravailAFaire(Liste()); }
  // Made through the service, so its refusals apply: asking twice for the same course and weeks
  // raises.
  Cardinal Cahier(Cardinal ACours, const TypeDomaine& ADomaine) {
    Cardinal N = 0;
    Cahiers()->Creer(ACours, ADomaine, N);
    return N;
  }
  // The default text is not neutral. A content with a text has something of its own to keep when
  // its documents go, so a test about empty elements must pass an empty text itself.
  Cardinal Contenu(Cardinal ACahier, const String& ATitre, const String& ALibelle = u"texte") {
    Cardinal N = 0;
    Contenus()->CreerDeCahierDeTexte(ACahier, 0, ATitre, ALibelle, N);
    return N;
  }
  // The date is always 45000, a whole day. The tests on copies compare against this number to see
  // whether the date was kept or worked out again.
  Cardinal Travail(Cardinal ACahier, const String& ALibelle) {
    Cardinal N = 0;
    Travaux()->CreerDeCahierDeTexte(ACahier, G0_Tous, ALibelle, 45000, N);
    return N;
  }
  // A document of a teacher on a file stored already, attached to a content.
  Cardinal Document(const String& ALibelle, Cardinal AContenu, TypeNatureLienExterne ANature = DJ_URL) {
    Cardinal D = 0;
    // FDernier is given as the entry of the document, so a test sets it before calling this
    // helper. The link to the content is not made here but by the relation's service just below.
    Documents()->Creer(FDupont, u"http://x", ALibelle, ANature, 0, 0, FDernier, D);
    Cardinal L = 0;
    GetServiceRelationDocumentJointTAF(Liste())->Creer(D, tGECDT_ContenuDeCours, AContenu, L);
    return D;
  }
  TCardinalDynArray Elements(Cardinal ACahier, TypeGenreElementCDT AGenre) {
    return Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(ACahier, AGenre);
  }
  // Goes through the relations to reach the documents and sorts their numbers, so the tests
  // compare which documents are attached and not the order of the links.
  TCardinalDynArray DocumentsDe(Cardinal AContenu) {
    TCardinalDynArray R;
    for (const Cardinal L : Table<TXiRelationDocumentJointTAF>().RelationsDeElement(tGECDT_ContenuDeCours, AContenu))
      R.push_back(Table<TXiRelationDocumentJointTAF>().Lire(L).NumeroDocumentJoint);
    std::sort(R.begin(), R.end());
    return R;
  }
  template <class T>
  bool Existe(Cardinal N) {
    // Number 0 means "none" and is answered without asking the table, so a creation that gave
    // nothing back reads as not existing.
    return N != 0 && Table<T>().ArticleExiste(N);
  }
  // Turns an exception into its message, and the lack of one into a fixed text that some tests
  // compare literally. Only the Exception type is caught; another kind of exception passes through
  // and fails the test.
  static String MessageDe(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(aucune exception)";
  }

  DossierTemporaire FDossier;
  // Computed from FDossier by its initialiser. Members are initialised in the order of their
  // declaration, so FDossier must stay above this line.
  String FRacine = detail::DepuisCheminSysteme(FDossier.Chemin() / "documents");
  TRef<TFichiersExternesEssai> FFichiers;
  // FIdent is a counter shared by the articles written without checks. It is raised before use, so
  // the course made in the constructor gets 901.
  Cardinal FIdent = 900, FDupont = 0, FMartin = 0, FCours = 0, FDernier = 0;
};

// ---------------------------------------------------------------------------------------------
// Entries

TEST_F(CahierDeTexte, UneEntreeParCoursEtSemaines) {
  const Cardinal E = Cahier(FCours, Semaines({3}));
  EXPECT_NE(E, 0u);
  Cardinal N = 0;
  // The key of an entry is the course with its exact set of weeks. {3} twice is refused, while {3,
  // 4} and {4} are accepted further down although they share weeks with it.
  EXPECT_EQ(MessageDe([&] { Cahiers()->Creer(FCours, Semaines({3}), N); }), u"Cet article existe déjà");
  TypeCahierDeTexte Modele{};
  Modele.NumeroCours = FCours;
  Modele.Domaine = Semaines({3});
  // Creating from a whole record goes through the same check on the key as creating from the
  // values.
  EXPECT_EQ(MessageDe([&] { Cahiers()->CreerSurModele(Modele, N); }), u"Cet article existe déjà");
  EXPECT_NE(Cahier(FCours, Semaines({3, 4})), 0u);
  EXPECT_NE(Cahier(FCours, Semaines({4})), 0u);
  EXPECT_ANY_THROW(Cahiers()->Creer(0, Semaines({5}), N));
  // The entries on {3}, {3, 4} and {4}: none of the three refused creations left anything.
  EXPECT_EQ(Table<TXiCahierDeTexte>().NombreArticles(), 3u);
}

TEST_F(CahierDeTexte, UneCopieGardeLOrdreEtNeCopieQueCeQuiEstDonne) {
  for (const bool Publie : {false, true}) {
    SCOPED_TRACE(Publie);
    // The source sits on week 2 in the first turn and week 1 in the second, since both turns use
    // the same course in the same base.
    const Cardinal Source = Cahier(FCours, Semaines({Publie ? 1 : 2}));
    const Cardinal C1 = Contenu(Source, u"premier"), C2 = Contenu(Source, u"second");
    Travail(Source, u"lire");
    Travail(Source, u"écrire");
    Cahiers()->ModifierPublication(Source, Publie);
    Cahiers()->ModifierCommentairePrive(Source, Publie ? u"note" : u"");
    TypeVisaCahierDeTexte Visa{};
    Visa.Ident = ++FIdent;
    Visa.NumeroCahierDeTexte = Source;
    Visa.GenreIndividu = tGI_Administratif;
    // The visa is written directly on the source, with its own ident, so that copying with or
    // without visas has something to take or leave.
    Table<TXiVisaCahierDeTexte>().CreerArticleSansControle(Visa);
    for (const bool AvecVisa : {false, true}) {
      Cardinal Copie = 0;
      // The four copies of the two turns get weeks {20, 12}, {20, 11}, {10, 12} and {10, 11}. All
      // differ, so no copy is refused because of the one before it.
      Cahiers()->CopierSurCoursEtDomaine(Source, FCours, Semaines({Publie ? 10 : 20, AvecVisa ? 11 : 12}), AvecVisa,
                                         false, false, Copie);
      const TypeCahierDeTexte C = Table<TXiCahierDeTexte>().Lire(Copie);
      EXPECT_EQ(C.Publie, Publie);
      EXPECT_EQ(C.CommentairePrive, Publie ? u"note" : u"");
      std::vector<String> Titres, Textes;
      for (const Cardinal K : Elements(Copie, tGECDT_ContenuDeCours)) Titres.push_back(Table<TXiContenuDeCours>().Lire(K).Titre);
      for (const Cardinal T : Elements(Copie, tGECDT_TravailAFaire)) Textes.push_back(Table<TXiTravailAFaire>().Lire(T).Libelle);
      // Contents and homework are read back through the links of the copy, so equal lists mean
      // that the elements were copied in the order of the source as well as in full.
      EXPECT_EQ(Titres, (std::vector<String>{u"premier", u"second"}));
      EXPECT_EQ(Textes, (std::vector<String>{u"lire", u"écrire"}));
      EXPECT_EQ(Table<TXiVisaCahierDeTexte>().NumerosVisasDeCahierDeTexte(Copie).size(), AvecVisa ? 1u : 0u);
      // New contents, not the source's.
      for (const Cardinal K : Elements(Copie, tGECDT_ContenuDeCours)) EXPECT_TRUE(K != C1 && K != C2);
    }
    // A copy onto the source's own course and weeks meets the source's key and is refused like a
    // plain creation.
    Cardinal N = 0;
    EXPECT_EQ(MessageDe([&] { Cahiers()->CopierSurCoursEtDomaine(Source, FCours, Semaines({Publie ? 1 : 2}), false, false, false, N); }),
              u"Cet article existe déjà");
  }
}

TEST_F(CahierDeTexte, LeDecalageDuPremierLundi) {
  const TypeDomaine Annee = Intervalle(1, 40);
  // The course stops at week 20 while the year goes to 40, so a shifted week can be inside the
  // year and still have no lesson.
  const Cardinal CoursCourt = Cours(Intervalle(1, 20));
  struct TCas {
    Integer Premiere, Decalage;
    Integer Semaine;  // 0: deleted
  };
  // Worked through: 5 - 2 = 3 and 5 + 10 = 15 are kept. 3 - 3 = 0 and 3 - 5 = -2 fall before the
  // first week, 20 + 21 = 41 after the year's last. 18 + 4 = 22 is in the year, but the course
  // ends at week 20.
  for (const TCas& Cas : {TCas{5, -2, 3}, TCas{5, 10, 15}, TCas{3, -3, 0}, TCas{3, -5, 0}, TCas{20, 21, 0},
                          TCas{18, 4, 0} /* no lesson of the course that week */}) {
    SCOPED_TRACE(testing::Message() << Cas.Premiere << " + " << Cas.Decalage);
    const Cardinal E = Cahier(CoursCourt, Semaines({Cas.Premiere, Cas.Premiere + 1}));
    Contenu(E, u"c");
    Cahiers()->ModifierDomaineSurModificationPremierLundi(E, Cas.Decalage, Annee);
    if (Cas.Semaine == 0) {
      EXPECT_FALSE(Existe<TXiCahierDeTexte>(E));
    } else {
      ASSERT_TRUE(Existe<TXiCahierDeTexte>(E));
      // The entry had two weeks and comes out with one: {5, 6} shifted by -2 gives {3}, not {3,
      // 4}. Only the first week is carried over.
      EXPECT_EQ(Table<TXiCahierDeTexte>().Lire(E).Domaine, Semaines({Cas.Semaine}));
      // Removed so that each case starts without entries, which also lets the count at the end of
      // the test be zero.
      Cahiers()->Supprimer(E, true);
    }
  }
  // An absent entry: nothing, and nothing raised.
  Cahiers()->ModifierDomaineSurModificationPremierLundi(999, 1, Annee);
  Cahiers()->ModifierDomaineSurModificationPremierLundi(0, 1, Annee);
  EXPECT_EQ(Table<TXiCahierDeTexte>().NombreArticles(), 0u);
}

TEST_F(CahierDeTexte, LaDerniereDateNeSupprimeQueLesEntreesHorsDeLAnnee) {
  // Dedans has week 3 inside the new year and week 30 outside: one week inside is enough to keep
  // an entry. The two others have all their weeks beyond 20.
  const Cardinal Dedans = Cahier(FCours, Semaines({3, 30})), Dehors1 = Cahier(FCours, Semaines({30}));
  const Cardinal Dehors2 = Cahier(FCours, Semaines({25, 28}));
  const TRef<IResultat> R = Cahiers()->VerifierTableauSurModificationDerniereDate({Dehors1, Dedans, 999, Dehors2},
                                                                                  Intervalle(1, 20),
                                                                                  OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(Existe<TXiCahierDeTexte>(Dedans));
  EXPECT_FALSE(Existe<TXiCahierDeTexte>(Dehors1) || Existe<TXiCahierDeTexte>(Dehors2));
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(Partiel);
  // Two successes for four numbers: the two deleted entries. The entry that is kept and the
  // missing 999 do not count as successes, and 999 does not stop the others.
  EXPECT_EQ(Partiel->NbSucces(), 2);
}

TEST_F(CahierDeTexte, SupprimerUneEntreeEmporteLaSecondeQuiNeTenaitQueSonContenu) {
  const Cardinal E1 = Cahier(FCours, Semaines({1})), E2 = Cahier(FCours, Semaines({2})), E3 = Cahier(FCours, Semaines({3}));
  // One content, made in the first entry and then linked to the two others. For E2 it is the only
  // element; E3 gets homework besides.
  const Cardinal Partage = Contenu(E1, u"partagé");
  Cardinal L = 0;
  Liens()->Creer(E2, tGECDT_ContenuDeCours, Partage, L);
  Liens()->Creer(E3, tGECDT_ContenuDeCours, Partage, L);
  const Cardinal Autre = Travail(E3, u"reste");
  Cardinal V = 0;
  TypeVisaCahierDeTexte Visa{};
  Visa.NumeroCahierDeTexte = E1;
  Visa.GenreIndividu = tGI_Administratif;
  GetServiceVisaCahierDeTexte(Liste())->CreerSurModele(Visa, V);
  // The chain runs from the entry to its content and from the content back to the entries that
  // held it. Deleting E1 deletes the shared content, which leaves E2 empty, and an emptied entry
  // goes too.
  Cahiers()->Supprimer(E1, true);
  EXPECT_FALSE(Existe<TXiCahierDeTexte>(E1) || Existe<TXiContenuDeCours>(Partage) || Existe<TXiVisaCahierDeTexte>(V));
  EXPECT_FALSE(Existe<TXiCahierDeTexte>(E2));
  // The third held homework besides: it stays, without the content.
  EXPECT_TRUE(Existe<TXiCahierDeTexte>(E3));
  EXPECT_EQ(Elements(E3, tGECDT_TravailAFaire), TCardinalDynArray{Autre});
  EXPECT_TRUE(Elements(E3, tGECDT_ContenuDeCours).empty());
}

// A visa service that refuses every deletion: an entry holding a visa fails once its links and
// contents went.
class TServiceVisaCahierDeTexteNonConstruit : public TServicesBaseTransactionnel,
                                              public virtual IServiceVisaCahierDeTexte {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceVisaCahierDeTexte, TServicesBaseTransactionnel)
};
class TServiceVisaRefusantSuppression : public TServiceVisaCahierDeTexteNonConstruit {
  QV_CLASSE(TServiceVisaRefusantSuppression)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceVisaCahierDeTexte)

 public:
  TServiceVisaRefusantSuppression(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServiceVisaCahierDeTexteNonConstruit(AListe, ABase) {
    // Registered for the same interface as the usual visa service and on the same list, so the
    // entries' deletion reaches this one without knowing about it.
    Recenser<IServiceVisaCahierDeTexte>(MasqueServicesBaseScolaire());
  }
  // Raises whatever the array holds. Entries without a visa are still deleted in the tests below,
  // so their deletion does not come through here.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    throw Exception(String(u"visa gardé"));
  }
};
QV_DEFINIR_CLASSE(TServiceVisaRefusantSuppression, TServicesBaseTransactionnel)

TEST_F(CahierDeTexte, UneEntreeQuiEchoueDansUnTableauGardeToutCeQuElleTenait) {
  // Registered over the list's visa service, which the entries' deletion then asks for.
  Creer<TServiceVisaRefusantSuppression>(Liste(), FBase.get());
  // Goes on rising from one turn to the next: weeks 1 and 2, then 3 and 4. The refused entry of
  // the first turn is still in the base, so reusing its week would be refused as a duplicate.
  Integer Semaine = 0;
  // The failing entry first (in the call's own level) and second (in a level of its own).
  for (const bool LEchecEnPremier : {true, false}) {
    SCOPED_TRACE(LEchecEnPremier ? "en premier" : "en second");
    const Cardinal Vise = Cahier(FCours, Semaines({++Semaine})), Libre = Cahier(FCours, Semaines({++Semaine}));
    const Cardinal C = Contenu(Vise, u"gardé"), T = Travail(Vise, u"gardé"), CLibre = Contenu(Libre, u"parti");
    TypeVisaCahierDeTexte Visa{};
    Visa.NumeroCahierDeTexte = Vise;
    Visa.GenreIndividu = tGI_Administratif;
    // The ident must differ between turns, as the first visa is still there: 5002, then 5004.
    Visa.Ident = 5000 + Cardinal(Semaine);
    // Written into the table directly, around the visa service, which is the refusing one in this
    // test.
    const Cardinal V = Table<TXiVisaCahierDeTexte>().CreerArticleSansControle(Visa);
    const TCardinalDynArray Ordre = LEchecEnPremier ? TCardinalDynArray{Vise, Libre} : TCardinalDynArray{Libre, Vise};
    const TRef<IResultat> R = Cahiers()->SupprimerTableau(Ordre, true, OOT_ContinuerSiErreur);
    // The visa comes after the links and contents, so these were already deleted when the refusal
    // came. Finding them here shows that the failure took back the work on that entry, and on that
    // entry only.
    EXPECT_TRUE(Existe<TXiCahierDeTexte>(Vise) && Existe<TXiVisaCahierDeTexte>(V));
    EXPECT_TRUE(Existe<TXiContenuDeCours>(C) && Existe<TXiTravailAFaire>(T));
    // The links are checked apart from the elements: a content that came back without its link
    // would exist and yet no longer belong to the entry.
    EXPECT_EQ(Elements(Vise, tGECDT_ContenuDeCours), TCardinalDynArray{C});
    EXPECT_EQ(Elements(Vise, tGECDT_TravailAFaire), TCardinalDynArray{T});
    EXPECT_FALSE(Existe<TXiCahierDeTexte>(Libre) || Existe<TXiContenuDeCours>(CLibre));
    const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
    ASSERT_TRUE(Partiel);
    TCardinalDynArray EnErreur;
    Partiel->GetNumerosEnErreur(EnErreur);
    // The result names the refused entry and counts the other as a success, wherever the refused
    // one stood in the array.
    EXPECT_EQ(EnErreur, TCardinalDynArray{Vise});
    EXPECT_EQ(Partiel->NbSucces(), 1);
  }
}

TEST_F(CahierDeTexte, LaDerniereDateQuiRencontreUneEntreeRefuseeNeGardeQueCelleCi) {
  Creer<TServiceVisaRefusantSuppression>(Liste(), FBase.get());
  // Semaine is raised before use and starts at 20, so the entries meant to be out of the year sit
  // on week 21 and later. Tour gives the entry that stays the weeks 1 to 8 over the eight turns,
  // inside the interval 1 to 20.
  Integer Semaine = 20, Tour = 0;
  // Without a document in the base, then with one on an entry that stays; the refused entry
  // first, between the others and last, then the whole call stopping at it.
  for (const bool LAvecDocument : {false, true})
    for (const size_t LRang : {0u, 1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << LAvecDocument << " " << LRang);
      // Rank 3 is not a position: it stands for the turn where the call stops at the first
      // failure.
      const bool LArret = LRang == 3;
      const Cardinal Vise = Cahier(FCours, Semaines({++Semaine}));
      const Cardinal Libre1 = Cahier(FCours, Semaines({++Semaine})), Libre2 = Cahier(FCours, Semaines({++Semaine}));
      const Cardinal Dedans = Cahier(FCours, Semaines({++Tour}));
      const Cardinal C = Contenu(Vise, u"gardé"), T = Travail(Vise, u"gardé");
      const Cardinal C1 = Contenu(Libre1, u"parti"), C2 = Contenu(Libre2, u"parti");
      if (LAvecDocument) {
        // Document takes its entry from FDernier, so this has to come before the call. The
        // document hangs on the entry that stays and is not touched by the deletions.
        FDernier = Dedans;
        Document(u"reste" + IntToStr(Tour), Contenu(Dedans, u"reste"));
      }
      TypeVisaCahierDeTexte Visa{};
      Visa.NumeroCahierDeTexte = Vise;
      Visa.GenreIndividu = tGI_Administratif;
      // Semaine rises by three each turn, which also keeps the idents of the visas apart: 6023 in
      // the first turn, 6026 in the second.
      Visa.Ident = 6000 + Cardinal(Semaine);
      const Cardinal V = Table<TXiVisaCahierDeTexte>().CreerArticleSansControle(Visa);
      TCardinalDynArray Ordre{Libre1, Dedans, Libre2};
      // Rank 0 gives Vise, Libre1, Dedans, Libre2; rank 1 puts Vise second and rank 2 third. When
      // the call is to stop, Vise is placed second, so that one entry has already been deleted
      // when the refusal comes.
      Ordre.insert(Ordre.begin() + static_cast<std::ptrdiff_t>(LArret ? 1 : LRang), Vise);
      TRef<IResultat> R;
      if (LArret)
        EXPECT_THROW(Cahiers()->VerifierTableauSurModificationDerniereDate(Ordre, Intervalle(1, 20), OOT_AnnulerSiErreur),
                     EResultat);
      else
        R = Cahiers()->VerifierTableauSurModificationDerniereDate(Ordre, Intervalle(1, 20),
                                                                  OOT_ContinuerSiErreurRetourSucces);
      // The refused entry keeps everything it held, the one inside the year stays.
      EXPECT_TRUE(Existe<TXiCahierDeTexte>(Vise) && Existe<TXiVisaCahierDeTexte>(V) && Existe<TXiCahierDeTexte>(Dedans));
      EXPECT_TRUE(Existe<TXiContenuDeCours>(C) && Existe<TXiTravailAFaire>(T));
      EXPECT_EQ(Elements(Vise, tGECDT_ContenuDeCours), TCardinalDynArray{C});
      EXPECT_EQ(Elements(Vise, tGECDT_TravailAFaire), TCardinalDynArray{T});
      if (LArret) {
        // Stopped at the refusal: nothing of the call stays.
        EXPECT_TRUE(Existe<TXiCahierDeTexte>(Libre1) && Existe<TXiContenuDeCours>(C1));
        EXPECT_TRUE(Existe<TXiCahierDeTexte>(Libre2) && Existe<TXiContenuDeCours>(C2));
        // Libre1 was handled before the refusal, so its content, its link and itself must all have
        // been restored by the cancelled call.
        EXPECT_EQ(Elements(Libre1, tGECDT_ContenuDeCours), TCardinalDynArray{C1});
        // R was not assigned in this turn, since the call raised; the checks on the result below
        // have nothing to read.
        continue;
      }
      // The other entries out of the year went with their contents, wherever the refusal stood.
      EXPECT_FALSE(Existe<TXiCahierDeTexte>(Libre1) || Existe<TXiContenuDeCours>(C1));
      EXPECT_FALSE(Existe<TXiCahierDeTexte>(Libre2) || Existe<TXiContenuDeCours>(C2));
      const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
      ASSERT_TRUE(Partiel);
      TCardinalDynArray EnErreur;
      Partiel->GetNumerosEnErreur(EnErreur);
      EXPECT_EQ(EnErreur, TCardinalDynArray{Vise});
      // Libre1 and Libre2. Dedans, which is inside the interval, is neither an error nor a
      // success.
      EXPECT_EQ(Partiel->NbSucces(), 2);
    }
}

TEST_F(CahierDeTexte, LOrdreDesLiens) {
  const Cardinal E = Cahier(FCours, Semaines({1}));
  Contenu(E, u"a");
  Contenu(E, u"b");
  Cardinal K = 0, L = 0;
  // Made without any entry, so the link created next is the only thing that ties it to one.
  Contenus()->Creer(0, u"c", u"", K);
  Liens()->CreerDeProgression(E, tGECDT_ContenuDeCours, K, 0, L);
  // A link made by CreerDeProgression has order 0 even though the entry already holds two
  // contents.
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().Lire(L).Ordre, 0);
  Contenus()->Creer(0, u"d", u"", K);
  Liens()->Creer(E, tGECDT_ContenuDeCours, K, L);
  // The plain creation puts the element after the others. The entry already holds three links, but
  // the one with order 0 made above does not push the next order further: it is 2, not 3.
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().Lire(L).Ordre, 2);
  // One link per entry and element.
  EXPECT_ANY_THROW(Liens()->Creer(E, tGECDT_ContenuDeCours, K, L));
}

// ---------------------------------------------------------------------------------------------
// Categories

TEST_F(CahierDeTexte, LesCategories) {
  // The built-in "Cours", made unless the base has it.
  Cardinal Predefinie = 0;
  // The built-in category is recognised by its origin, not by its label, which the base could hold
  // in another form.
  for (const Cardinal N : Table<TXiCategorieCahierDeTexte>().ListeNumeros())
    if (Table<TXiCategorieCahierDeTexte>().Lire(N).OrigineCreation == OCCCDT_Pre_Cours) Predefinie = N;
  if (Predefinie == 0) {
    TypeCategorieCahierDeTexte Cours{};
    Cours.Ident = ++FIdent;
    Cours.OrigineCreation = OCCCDT_Pre_Cours;
    Cours.Libelle = u"Cours";
    Predefinie = Table<TXiCategorieCahierDeTexte>().CreerArticleSansControle(Cours);
  }
  // Read from the article and not written out here, because the category may be one that the base
  // already had. The duplicate check further down needs its exact label.
  const String LibellePredefini = Table<TXiCategorieCahierDeTexte>().Lire(Predefinie).Libelle;
  EXPECT_ANY_THROW(Categories()->Supprimer(Predefinie));
  EXPECT_ANY_THROW(Categories()->ModifierLibelle(Predefinie, u"Autre"));
  Cardinal Exercices = 0, Seconde = 0;
  Categories()->Creer(u"Exercices", Exercices);
  // Two categories cannot share a label. The rule holds at creation, here, and at renaming two
  // lines below, where the refused change leaves "Lectures" in place.
  EXPECT_ANY_THROW(Categories()->Creer(LibellePredefini, Seconde));
  Categories()->Creer(u"Lectures", Seconde);
  EXPECT_ANY_THROW(Categories()->ModifierLibelle(Seconde, u"Exercices"));
  EXPECT_EQ(Table<TXiCategorieCahierDeTexte>().Lire(Seconde).Libelle, u"Lectures");
  const Cardinal E = Cahier(FCours, Semaines({1}));
  Cardinal C1 = 0, C2 = 0;
  Contenus()->CreerDeCahierDeTexte(E, Exercices, u"a", u"", C1);
  Contenus()->CreerDeCahierDeTexte(E, Seconde, u"b", u"", C2);
  Categories()->Supprimer(Exercices);
  EXPECT_FALSE(Existe<TXiCategorieCahierDeTexte>(Exercices));
  // Deleting a category does not delete its contents: they go back to category 0. The content of
  // the other category keeps its own.
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(C1).NumeroCategorie, 0u);
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(C2).NumeroCategorie, Seconde);
}

// ---------------------------------------------------------------------------------------------
// Contents and documents

TEST_F(CahierDeTexte, UneCopiePartageLesDocumentsEtSaSuppressionNeRetireQueSesLiens) {
  const Cardinal E = Cahier(FCours, Semaines({1})), Autre = Cahier(FCours, Semaines({2}));
  FDernier = E;
  const Cardinal Source = Contenu(E, u"source");
  const Cardinal D1 = Document(u"un", Source), D2 = Document(u"deux", Source);
  // Gives the second entry a content of its own. Without it, deleting the copy would empty the
  // entry and the entry would go too.
  Contenu(Autre, u"garde l'entrée");
  Cardinal Copie = 0;
  Contenus()->CopierSurCahierDeTexte(Source, Autre, Copie);
  // The copy has the same document numbers as the source: the documents are shared through new
  // links, not duplicated.
  EXPECT_EQ(DocumentsDe(Copie), (TCardinalDynArray{D1, D2}));
  Contenus()->Supprimer(Copie, true);
  // The copy's deletion was asked with the files, and still both documents stay, because the
  // source uses them. The request counts only when the last link goes.
  EXPECT_TRUE(Existe<TXiDocumentJoint>(D1) && Existe<TXiDocumentJoint>(D2));
  EXPECT_EQ(DocumentsDe(Source), (TCardinalDynArray{D1, D2}));
  // The last content using them: the documents go, a file with its stored file when asked.
  Contenus()->Supprimer(Source, false);
  EXPECT_FALSE(Existe<TXiDocumentJoint>(D1) || Existe<TXiDocumentJoint>(D2));
}

TEST_F(CahierDeTexte, LeDernierContenuDUnFichierLeSupprimeAvecSonFichierSiDemande) {
  FDernier = Cahier(FCours, Semaines({1}));
  // The content made in each turn is deleted before the turn ends. This homework keeps the entry
  // from becoming empty, so FDernier is still valid in the second turn.
  Travail(FDernier, u"garde l'entrée");
  for (const bool AvecFichier : {true, false}) {
    const Cardinal K = Contenu(FDernier, u"k");
    Cardinal D = 0;
    TFluxSerialisable Flux;
    Flux.Write("abc", 3);
    Documents()->CreerPieceJointe(FDupont, u"", AvecFichier ? u"cours.pdf" : u"notes.pdf", &Flux, DJ_Fichier, 0,
                                  FDernier, D);
    // Read before the content is deleted: afterwards the document no longer exists and the number
    // of its file could not be found.
    const Cardinal Fichier = Table<TXiDocumentJoint>().Lire(D).LienExterne.NumeroFichierExterne;
    EXPECT_EQ(Table<TXiDocumentJoint>().Lire(D).LienExterne.AdressePhysique, AvecFichier ? u"cours.pdf" : u"notes.pdf");
    Cardinal L = 0;
    GetServiceRelationDocumentJointTAF(Liste())->Creer(D, tGECDT_ContenuDeCours, K, L);
    Contenus()->Supprimer(K, AvecFichier);
    EXPECT_FALSE(Existe<TXiDocumentJoint>(D));
    // The last call made to the files' double tells the two cases apart: "SupprimerFichier" with
    // the number and 1 when the stored file was to go too, "SupprimerArticle" with the number
    // alone otherwise.
    EXPECT_EQ(FFichiers->Appels().back(),
              (TAppelEnregistre{AvecFichier ? u"SupprimerFichier" : u"SupprimerArticle",
                                AvecFichier ? std::vector<double>{double(Fichier), 1} : std::vector<double>{double(Fichier)}}));
  }
  // The stored name puts the teacher's ident in front of the label, 700 and not the article
  // number, with a backslash between them. The two turns use different labels so that their names
  // can be told apart.
  EXPECT_EQ(FFichiers->Noms, (std::vector<String>{u"700\\cours.pdf", u"700\\notes.pdf"}));
}

TEST_F(CahierDeTexte, UnLibelleQuiSortiraitDuDossierEstRefuseSansRienStocker) {
  FDernier = Cahier(FCours, Semaines({1}));
  TFluxSerialisable Flux;
  Flux.Write("abc", 3);
  // One label for each refused form: parent folder, either separator, empty, a control character,
  // a drive prefix. The literal with the control character is written in two pieces because
  // "\x01b" in one piece would be read as a single longer hexadecimal escape.
  for (const String& Libelle : {String(u"..\\x"), String(u"a/b"), String(u"a\\b"), String(), String(u".."),
                                String(u"a\x01" u"b"), String(u"c:x")}) {
    SCOPED_TRACE(StringVersUtf8(Libelle));
    Cardinal D = 0;
    EXPECT_EQ(MessageDe([&] { Documents()->CreerPieceJointe(FDupont, u"", Libelle, &Flux, DJ_Fichier, 0, FDernier, D); }),
              u"Création impossible");
  }
  // No name reached the files' double and no document was created, so the label is checked before
  // anything is stored.
  EXPECT_TRUE(FFichiers->Noms.empty());
  EXPECT_EQ(Table<TXiDocumentJoint>().NombreArticles(), 0u);
  // A renaming likewise: the label and the stored name stay.
  Cardinal D = 0;
  Documents()->CreerPieceJointe(FDupont, u"", u"bon.pdf", &Flux, DJ_Fichier, 0, FDernier, D);
  // Only the first 23 characters are compared, the length of "Modification impossible", so a
  // detail following them in the message does not matter.
  EXPECT_EQ(MessageDe([&] { Documents()->ModifierLibellePublie(D, u"../../etc"); }).substr(0, 23), u"Modification impossible");
  EXPECT_EQ(Table<TXiDocumentJoint>().Lire(D).LienExterne.LibellePublie, u"bon.pdf");
  Documents()->ModifierLibellePublie(D, u"mieux.pdf");
  // Two names, from the creation and the accepted renaming. The refused renaming did not reach the
  // files' service at all.
  EXPECT_EQ(FFichiers->Noms, (std::vector<String>{u"700\\bon.pdf", u"700\\mieux.pdf"}));
  // A link has no file to replace.
  Cardinal Lien = 0;
  Documents()->Creer(FDupont, u"http://a", u"site", DJ_URL, 0, 0, FDernier, Lien);
  EXPECT_EQ(MessageDe([&] { Documents()->Modifier(Lien, u"http://b", &Flux); }).substr(0, 23), u"Modification impossible");
}

TEST_F(CahierDeTexte, AffecterAuxCoursEtSemainesRemplaceLaCopiePrecedente) {
  // A content titled T in folder B, child of folder A.
  TypeDossierProgression A{}, B{};
  A.Ident = ++FIdent;
  B.Ident = ++FIdent;
  A.Titre = u"A";
  B.Titre = u"B";
  const Cardinal NA = Table<TXiDossierProgression>().CreerArticleSansControle(A);
  const Cardinal NB = Table<TXiDossierProgression>().CreerArticleSansControle(B);
  // The folders are written without checks, and their kinship is an article of its own: without
  // this relation, B would have no parent and the title could not begin with "A".
  TypeRelationDossierProgression R{};
  R.Ident = ++FIdent;
  R.NumeroPere = NA;
  R.NumeroFils = NB;
  Table<TXiRelationDossierProgression>().CreerArticleSansControle(R);
  Cardinal T = 0;
  Contenus()->CreerDeDossierProgression(NB, u"T", T);
  Contenus()->ModifierLibelle(T, u"le texte");
  // An entry on week 40, for the document to be created with. It stays apart from weeks 4, 5 and
  // 6, which the assignment fills and the test looks at.
  FDernier = Cahier(FCours, Semaines({40}));
  const Cardinal D = Document(u"fiche", T);
  // Week 5 already has an entry, weeks 4 and 6 have none, so the assignment meets both situations:
  // using an entry and making one.
  const Cardinal Existante = Cahier(FCours, Semaines({5}));
  const TTableauCoursDomaine Affectation{TypeCoursDomaine{{FCours}, {Semaines({4, 5, 6})}}};
  // The second run is the point of the test: the counts inside the loop must be the same both
  // times.
  for (int Fois = 0; Fois < 2; ++Fois) {
    Contenus()->AffecterAuCoursEtDomaine(FDupont, T, tOTC_DossierSousDossierTitre, Affectation);
    for (const Integer S : {4, 5, 6}) {
      // Looked up with a single week: the set {4, 5, 6} was split into one entry for each week,
      // not stored as one entry of three weeks.
      const Cardinal E = Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(FCours, Semaines({S}));
      ASSERT_NE(E, 0u);
      const TCardinalDynArray Copies = Elements(E, tGECDT_ContenuDeCours);
      // Still one copy after the second run: the earlier copy was replaced and not joined by
      // another.
      ASSERT_EQ(Copies.size(), 1u) << S;
      EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Copies[0]).Titre, u"A - B : T");
      EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Copies[0]).Libelle, u"le texte");
      // The copies share the document of the folder's content, so one document number is found on
      // all three weeks.
      EXPECT_EQ(DocumentsDe(Copies[0]), TCardinalDynArray{D});
    }
  }
  EXPECT_TRUE(Existe<TXiCahierDeTexte>(Existante));
  // The titles by option, and without the sub-folder's title.
  const TRequetesCahierDeTexte Requetes(&Table<TXiContenuDeCours>(), &Table<TXiDossierProgression>(),
                                        &Table<TXiRelationDossierProgression>(),
                                        &Table<TXiRelationDossierProgressionElement>());
  EXPECT_EQ(Requetes.GetTitreContenu(T, tOTC_Titre), u"T");
  EXPECT_EQ(Requetes.GetTitreContenu(T, tOTC_SousDossierTitre), u"B : T");
  // An unknown content gives an empty title and raises nothing.
  EXPECT_EQ(Requetes.GetTitreContenu(999, tOTC_DossierSousDossierTitre), u"");
  // With the sub-folder's title emptied, its part is left out together with its separator: "A - B
  // : T" becomes "A - T", not "A -  : T".
  ModifierArticleExistant(&Table<TXiDossierProgression>(), NB, [](TypeDossierProgression& X) { X.Titre = u""; });
  EXPECT_EQ(Requetes.GetTitreContenu(T, tOTC_DossierSousDossierTitre), u"A - T");
}

// A folder's element given twice to a course's entry of two weeks: one copy, titled by the
// option, linked with its origin and sharing the element's document; teacher and course required.
TEST_F(CahierDeTexte, LesElementsDUnDossierDonnesAUneEntreeDuCours) {
  // Created only if the list does not have it yet, as another part of the fixture may already have
  // registered one.
  if (!Liste()->ProxyRecense(IServiceRelationDossierProgressionElement::IID))
    Creer<TServiceRelationDossierProgressionElement>(Liste(), FBase.get());
  TypeDossierProgression B{};
  B.Ident = ++FIdent;
  B.Titre = u"B";
  const Cardinal NB = Table<TXiDossierProgression>().CreerArticleSansControle(B);
  Cardinal T = 0;
  Contenus()->CreerDeDossierProgression(NB, u"T", T);
  Contenus()->ModifierLibelle(T, u"le texte");
  FDernier = Cahier(FCours, Semaines({40}));
  const Cardinal D = Document(u"fiche", T);
  // The service below is given this relation, the place of the element in its folder, and not the
  // element T itself. The copy's link can then remember where it came from.
  const Cardinal L = Table<TXiRelationDossierProgressionElement>().NumeroRelationDeElement(T, tGECDT_ContenuDeCours);
  ASSERT_NE(L, 0u);
  const TRef<IServiceRelationDossierProgressionElement> Service = GetServiceRelationDossierProgressionElement(Liste());
  for (int Fois = 0; Fois < 2; ++Fois)
    Service->AffecterAuCoursEtDomaine(FDupont, FCours, Semaines({4, 5}), 0, tOTC_SousDossierTitre, {L});
  // Looked up with {4, 5} together: this service makes one entry for the set of weeks, whereas the
  // contents' assignment in the test above makes one for each week.
  const Cardinal E = Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(FCours, Semaines({4, 5}));
  ASSERT_NE(E, 0u);
  const TCardinalDynArray Copies = Elements(E, tGECDT_ContenuDeCours);
  // One copy after two runs: giving the same element again does not add a second one.
  ASSERT_EQ(Copies.size(), 1u);
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Copies[0]).Titre, u"B : T");
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Copies[0]).Libelle, u"le texte");
  EXPECT_EQ(DocumentsDe(Copies[0]), TCardinalDynArray{D});
  // The link between the entry and the copy keeps the number of the folder's relation, so the copy
  // can be found again from its origin.
  EXPECT_NE(Table<TXiRelationCahierDeTexteElement>().ChercherRelationDeRelationDossier(E, L), 0u);
  EXPECT_ANY_THROW(Service->AffecterAuCoursEtDomaine(0, FCours, Semaines({7}), 0, tOTC_Titre, {L}));
  EXPECT_ANY_THROW(Service->AffecterAuCoursEtDomaine(FDupont, 0, Semaines({7}), 0, tOTC_Titre, {L}));
  // The two refused calls, without teacher and then without course, did not leave an entry on week
  // 7.
  EXPECT_EQ(Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(FCours, Semaines({7})), 0u);
}

TEST_F(CahierDeTexte, CreerAvecElementLieLElementCreeAjouterAElementNon) {
  // These locals hide the fixture's helpers Contenu and Travail within this test, so an element
  // cannot be made here through those helpers.
  Cardinal Contenu = 0, Travail = 0, CahierCree = 0, DossierCree = 0, D = 0;
  // Describes the entry to use. Its number is left at 0, so the course and the weeks serve to
  // create one, whose number comes back in CahierCree.
  TypeClasseurEdition Classeur{};
  Classeur.Genre = GCE_CahierDeTexte;
  Classeur.CoursCDT = FCours;
  Classeur.DomaineCDT = Semaines({7});
  Documents()->CreerAvecElement(FDupont, u"http://x", u"lien", nullptr, DJ_URL, tGECDT_ContenuDeCours, Contenu, Travail,
                                Classeur, CahierCree, DossierCree, D);
  ASSERT_TRUE(Existe<TXiCahierDeTexte>(CahierCree));
  // The content was created along with the document and linked to the entry, so a single call
  // gives an entry, an element and a document that belong together.
  EXPECT_EQ(Elements(CahierCree, tGECDT_ContenuDeCours), TCardinalDynArray{Contenu});
  EXPECT_EQ(DocumentsDe(Contenu), TCardinalDynArray{D});
  EXPECT_EQ(DossierCree, 0u);
  // An existing entry, a missing content: the content is made and given the document, not linked.
  Classeur.NumeroClasseur = CahierCree;
  // Left at 0 to ask for a new content. The entry's number was filled in just above, so this time
  // no entry has to be created.
  Cardinal Nouveau = 0;
  Documents()->AjouterAElement(D, tGECDT_ContenuDeCours, Nouveau, Travail, Classeur, CahierCree, DossierCree);
  // The variable still held the number of the first call; it is set back to 0 because this call
  // created no entry.
  EXPECT_EQ(CahierCree, 0u);
  ASSERT_TRUE(Existe<TXiContenuDeCours>(Nouveau));
  EXPECT_EQ(DocumentsDe(Nouveau), TCardinalDynArray{D});
  // The entry still lists the first content alone: the new one has the document but no link to the
  // entry.
  EXPECT_EQ(Elements(Classeur.NumeroClasseur, tGECDT_ContenuDeCours), TCardinalDynArray{Contenu});
}

TEST_F(CahierDeTexte, UnElementVideDeDocumentsNePartQueSansTexte) {
  const Cardinal E = Cahier(FCours, Semaines({1}));
  FDernier = E;
  // Two homework items that differ by their text alone. Both receive the same document and lose
  // it, so the text is the only thing that can decide which one stays.
  const Cardinal Vide = Travail(E, u""), Ecrit = Travail(E, u"à lire");
  Cardinal D = 0, L1 = 0, L2 = 0;
  // The homework given here as the sixth argument is linked to the document by the creation
  // itself, which is why its relation is looked up below while the other one is created by hand.
  Documents()->Creer(FDupont, u"http://x", u"doc", DJ_URL, 0, Vide, E, D);
  GetServiceRelationDocumentJointTAF(Liste())->Creer(D, tGECDT_TravailAFaire, Ecrit, L2);
  L1 = Table<TXiRelationDocumentJointTAF>().ChercherRelation(D, tGECDT_TravailAFaire, Vide);
  // The empty homework loses its only document and is deleted with it. The written one goes
  // through the same call on the next line and stays.
  GetServiceRelationDocumentJointTAF(Liste())->Supprimer(L1, true);
  GetServiceRelationDocumentJointTAF(Liste())->Supprimer(L2, true);
  EXPECT_FALSE(Existe<TXiTravailAFaire>(Vide));
  EXPECT_TRUE(Existe<TXiTravailAFaire>(Ecrit));
  // Relation 0 is accepted and does nothing: an exception would fail the test here.
  GetServiceRelationDocumentJointTAF(Liste())->Supprimer(0, true);
}

// The homework of a progression: the default tree holds it only under the application's option;
// a folder's copy copies it with its documents; the folder's deletion deletes it, its copy given
// to a course staying on the entry without its origin.
TEST_F(CahierDeTexte, LesTravauxDUneProgressionSuiventLOptionSontCopiesEtSupprimesAvecLeDossier) {
  struct TOption {
    // The option is a function held outside the fixture, so it is set for the life of this object
    // and reset by the destructor. Without the reset, the value would carry over to the tests run
    // afterwards.
    explicit TOption(bool A) { DefinirGestionTAFsDansLesProgressions([A] { return A; }); }
    ~TOption() { DefinirGestionTAFsDansLesProgressions(nullptr); }
  };
  const auto NouvelleProgression = [&] {
    TypeProgression P{};
    P.Ident = ++FIdent;
    return Table<TXiProgression>().CreerArticleSansControle(P);
  };
  // Hides the fixture's Liens() within this test: here it is the table of the folders' elements,
  // not the service of the entries' links.
  const auto& Liens = Table<TXiRelationDossierProgressionElement>();
  // Each homework of the folder in its order: its kind, title and text.
  const auto TravauxDe = [&](Cardinal ADossier) {
    std::vector<std::tuple<TypeGenreTravailAFaire, String, String>> R;
    for (const Cardinal T : Liens.NumerosTravauxDeDossier(ADossier)) {
      const TypeTravailAFaire X = Table<TXiTravailAFaire>().Lire(T);
      R.emplace_back(X.GenreTAF, X.Titre, X.Libelle);
    }
    return R;
  };
  const TRef<IServiceDossierProgression> Dossiers = GetServiceDossierProgression(Liste());
  const Cardinal Sans = NouvelleProgression(), Avec = NouvelleProgression(), Destination = NouvelleProgression();
  {
    // The inner blocks matter: each option object is destroyed before the next one sets its own
    // value, so the two trees are built under different settings.
    TOption Eteinte(false);
    Dossiers->CreerParDefaut(Sans);
  }
  {
    TOption Allumee(true);
    Dossiers->CreerParDefaut(Avec);
  }
  const TCardinalDynArray DossiersSans = Table<TXiDossierProgression>().NumerosDossiersOrdonnesDeProgression(Sans);
  const TCardinalDynArray DossiersAvec = Table<TXiDossierProgression>().NumerosDossiersOrdonnesDeProgression(Avec);
  // Both trees have the same two folders; the option changes what they hold, not how many there
  // are.
  ASSERT_EQ(DossiersSans.size(), 2u);
  ASSERT_EQ(DossiersAvec.size(), 2u);
  // The default titles are numbered from 1, the arrays from 0, hence the K - 1 below.
  for (const int K : {1, 2}) {
    const String N = IntToStr(K);
    EXPECT_TRUE(TravauxDe(DossiersSans[K - 1]).empty());
    EXPECT_EQ(Liens.NumerosContenusDeDossier(DossiersAvec[K - 1]).size(), 1u);
    EXPECT_EQ(TravauxDe(DossiersAvec[K - 1]),
              (std::vector<std::tuple<TypeGenreTravailAFaire, String, String>>{
                  {G1_AApprendre, u"Leçon " + N, u"Leçon " + N}, {G2_AFaire, u"Devoir " + N, u"Devoir " + N}}));
  }

  // The first folder's lesson, with a document, copied onto another progression.
  const Cardinal Dossier = DossiersAvec[0];
  const Cardinal Lecon = Liens.NumerosTravauxDeDossier(Dossier)[0];
  FDernier = Cahier(FCours, Semaines({40}));
  Cardinal D = 0, LienDocument = 0;
  Documents()->Creer(FDupont, u"http://x", u"fiche", DJ_URL, 0, 0, FDernier, D);
  GetServiceRelationDocumentJointTAF(Liste())->Creer(D, tGECDT_TravailAFaire, Lecon, LienDocument);
  Cardinal Copie = 0;
  Dossiers->CopierSurProgression(Dossier, 0, Destination, Copie);
  ASSERT_NE(Copie, 0u);
  // Compares kind, title and text in order, so the copied folder must hold the same items as the
  // source; the next lines check that they are new articles.
  EXPECT_EQ(TravauxDe(Copie), TravauxDe(Dossier));
  const Cardinal LeconCopiee = Liens.NumerosTravauxDeDossier(Copie)[0];
  EXPECT_NE(LeconCopiee, Lecon);
  // The document is not duplicated: the copied lesson has a link to the same document number as
  // the original.
  EXPECT_NE(Table<TXiRelationDocumentJointTAF>().ChercherRelation(D, tGECDT_TravailAFaire, LeconCopiee), 0u);

  // The lesson given to the course, then its folder deleted: the folder's homework goes, the
  // entry's copy stays without origin, the document stays with its other links.
  const Cardinal Origine = Liens.NumeroRelationDeElement(Lecon, tGECDT_TravailAFaire);
  // The lesson is given by its folder relation, with 45000 as its date, on week 3. This makes the
  // entry's copy that has to survive the folder.
  GetServiceRelationDossierProgressionElement(Liste())->AffecterAuCoursEtDomaine(FDupont, FCours, Semaines({3}), 45000,
                                                                                 tOTC_Titre, {Origine});
  const Cardinal E = Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(FCours, Semaines({3}));
  ASSERT_NE(E, 0u);
  const TCardinalDynArray Donnes = Elements(E, tGECDT_TravailAFaire);
  ASSERT_EQ(Donnes.size(), 1u);
  EXPECT_NE(Table<TXiRelationCahierDeTexteElement>().ChercherRelationDeRelationDossier(E, Origine), 0u);
  // Taken before the deletion, as afterwards the folder's relations could no longer say which
  // items it held.
  const TCardinalDynArray TravauxDuDossier = Liens.NumerosTravauxDeDossier(Dossier);
  Dossiers->Supprimer(Dossier, true);
  for (const Cardinal T : TravauxDuDossier) EXPECT_FALSE(Existe<TXiTravailAFaire>(T));
  EXPECT_TRUE(Existe<TXiTravailAFaire>(Donnes[0]));
  // The copy still exists, but it can no longer be found from its origin: the link lost its
  // reference to the folder's relation instead of being deleted with it.
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().ChercherRelationDeRelationDossier(E, Origine), 0u);
  EXPECT_TRUE(Existe<TXiDocumentJoint>(D));
  // The folder copied to the other progression has its own items, so the source's deletion takes
  // nothing from it.
  EXPECT_EQ(TravauxDe(Copie).size(), 2u);
}

// A teacher deleted takes his documents with him, their stored files too.
TEST_F(CahierDeTexte, UnProfesseurSupprimeEmporteSesDocumentsEtLeursFichiers) {
  FDernier = Cahier(FCours, Semaines({1}));
  const Cardinal K = Contenu(FDernier, u"k");
  TFluxSerialisable Flux;
  Flux.Write("abc", 3);
  Cardinal D = 0;
  // The document belongs to FMartin while the entry and the content belong to no teacher in
  // particular, so what goes with him is decided by the document's owner.
  Documents()->CreerPieceJointe(FMartin, u"", u"fiche.pdf", &Flux, DJ_Fichier, 0, FDernier, D);
  // Read now, because the document is gone by the time the file's deletion is checked.
  const Cardinal Fichier = Table<TXiDocumentJoint>().Lire(D).LienExterne.NumeroFichierExterne;
  Cardinal L = 0;
  GetServiceRelationDocumentJointTAF(Liste())->Creer(D, tGECDT_ContenuDeCours, K, L);
  GetServiceProfesseur(Liste())->Supprimer(FMartin);
  EXPECT_FALSE(Existe<TXiProfesseur>(FMartin));
  EXPECT_FALSE(Existe<TXiDocumentJoint>(D));
  // The last call is the deletion of the file with its stored data, marked by the 1, and not of
  // its record alone.
  EXPECT_EQ(FFichiers->Appels().back(), (TAppelEnregistre{u"SupprimerFichier", {double(Fichier), 1}}));
  // The content it was attached to had a text: it stays.
  EXPECT_TRUE(Existe<TXiContenuDeCours>(K));
}

// A teacher's document: its teacher's owner is refused to another teacher's connection and to a
// staff member's (even of the teacher's ident); a user of the users base and the server's own
// code act for any teacher.
TEST_F(CahierDeTexte, UnProfesseurNAgitQuePourLuiMeme) {
  // Made before a connection is set, so the entry's creation does not depend on the identities
  // tried below.
  const Cardinal E = Cahier(FCours, Semaines({1}));
  struct TCas {
    TypeIdentiteConnexion Identite;
    bool Accepte;
  };
  for (const TCas& Cas : {TCas{{TGenreIdentiteConnexion::Professeur, 700}, true},
                          TCas{{TGenreIdentiteConnexion::Professeur, 701}, false},
                          TCas{{TGenreIdentiteConnexion::Personnel, 700}, false},
                          TCas{{TGenreIdentiteConnexion::UtilisateurBase, 0}, true},
                          TCas{{TGenreIdentiteConnexion::Aucune, 0}, false}}) {
    TConnexionEssai Connexion(Cas.Identite);
    // Makes Connexion the calling connection until the end of the turn. It is declared after it
    // and so destroyed first, and does not outlive the connection it points to.
    TConnexionAppelanteEnCours EnCours(&Connexion);
    Cardinal D = 0;
    const String M = MessageDe([&] {
      // The label is numbered by the documents already present: accepted turns leave theirs
      // behind, and the next one gets another label.
      Documents()->Creer(FDupont, u"http://x", u"d" + IntToStr(Integer(Table<TXiDocumentJoint>().NombreArticles())), DJ_URL,
                         0, 0, E, D);
    });
    EXPECT_EQ(M == u"(aucune exception)", Cas.Accepte) << StringVersUtf8(M);
    if (!Cas.Accepte) {
      EXPECT_NE(M.find(u"Droits insuffisants"), String::npos);
    }
    // The same check asked for the other teacher, whose ident is 701. Teacher 700 is now refused
    // and teacher 701 accepted, the reverse of the first call, while the user of the users base
    // passes both times.
    EXPECT_EQ(MessageDe([&] { VerifierAgitPourProfesseur(FBase.get(), FMartin); }) == u"(aucune exception)",
              Cas.Identite.Genre == TGenreIdentiteConnexion::UtilisateurBase ||
                  (Cas.Identite.Genre == TGenreIdentiteConnexion::Professeur && Cas.Identite.IdentEtendu == 701));
  }
  // No connection is in force any more and the call passes. This differs from a connection on
  // which nobody has logged in, the last case above, which is refused.
  VerifierAgitPourProfesseur(FBase.get(), FMartin);
}

// ---------------------------------------------------------------------------------------------
// Homework items, their pupils and the books' visas

// Due dates are whole days when created or redated; a record given whole is stored as given,
// keeping its ident.
TEST_F(CahierDeTexte, LaDateDUnTravailEstUnJourEntierSaufSurModele) {
  Cardinal T = 0;
  // 45000.75 becomes 45000: the part of the day is cut off, not rounded, as rounding would give
  // 45001.
  Travaux()->Creer(u"lire", 45000.75, G1_AApprendre, T);
  EXPECT_EQ(Table<TXiTravailAFaire>().Lire(T).Date, 45000.0);
  Travaux()->ModifierDate(T, 45010.5);
  EXPECT_EQ(Table<TXiTravailAFaire>().Lire(T).Date, 45010.0);
  TypeTravailAFaire M = Table<TXiTravailAFaire>().Lire(T);
  const Cardinal Ident = M.Ident;
  // Given on purpose with another ident: Modifier takes the date from the record, fraction
  // included, but leaves the ident that the article already had.
  M.Ident = 77777;
  M.Date = 45020.25;
  Travaux()->Modifier(T, M);
  EXPECT_EQ(Table<TXiTravailAFaire>().Lire(T).Date, 45020.25);
  EXPECT_EQ(Table<TXiTravailAFaire>().Lire(T).Ident, Ident);
}

// A copy takes the text and kind but not the title, the source's date or, asked, the date of the
// course's place in the book's first week (a course without teacher), and its pupils only when
// asked, with their dates of completion.
TEST_F(CahierDeTexte, UneCopieDeTravailGardeTexteGenreEtElevesSurDemande) {
  const Cardinal Source = Cahier(FCours, Semaines({3}));
  const Cardinal Cible = Cahier(FCours, Semaines({7, 8}));
  const Cardinal T = Travail(Source, u"exercice 4");
  // A title is set so that its absence from the copy means something.
  Travaux()->ModifierTitre(T, u"Chapitre 2");
  Cardinal Lien = 0;
  // The link's date has a fraction, so the check further down also shows that it is copied as it
  // is and not cut to a whole day.
  GetServiceRelationTravailAFaireEleve(Liste())->Creer(Eleve(u"Curie"), T, 45001.5, Lien);
  struct TCas {
    Boolean Actualiser, AvecEleves;
  };
  // The first turn asks for neither option, the second for both, so each field is seen kept and
  // changed.
  for (const TCas C : {TCas{false, false}, TCas{true, true}}) {
    Cardinal Copie = 0;
    Travaux()->CopierSurCahierDeTexte(T, Cible, C.Actualiser, C.AvecEleves, Copie);
    const TypeTravailAFaire X = Table<TXiTravailAFaire>().Lire(Copie);
    EXPECT_EQ(X.Libelle, u"exercice 4");
    EXPECT_EQ(X.GenreTAF, G0_Tous);
    EXPECT_EQ(X.Titre, u"");
    // The copy is put at the end of the entry's homework, behind the one made in the previous
    // turn.
    EXPECT_EQ(Elements(Cible, tGECDT_TravailAFaire).back(), Copie);
    if (C.Actualiser) {
      // The new date depends on the calendar of the base, so the test only asks that it differs
      // from the source's and is a whole day.
      EXPECT_NE(X.Date, 45000.0);
      EXPECT_EQ(X.Date, std::trunc(X.Date));
    } else {
      EXPECT_EQ(X.Date, 45000.0);
    }
    const TCardinalDynArray Eleves = Table<TXiRelationTravailAFaireEleve>().GetListeRelationsDeTravailAFaire(Copie);
    ASSERT_EQ(Eleves.size(), C.AvecEleves ? 1u : 0u);
    if (C.AvecEleves) {
      EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().Lire(Eleves[0]).DateRealisation, 45001.5);
    }
  }
}

// Weeks 3 and 4 give one book each holding one copy; a second run replaces the copies; no
// lesson of the teacher gives date 0. Fewer week sets than courses is refused, nothing made.
TEST_F(CahierDeTexte, AffecterUnTravailAuxSemainesDUnCours) {
  TypeDossierProgression F{};
  F.Ident = ++FIdent;
  const Cardinal Dossier = Table<TXiDossierProgression>().CreerArticleSansControle(F);
  if (!Liste()->ProxyRecense(IServiceRelationDossierProgressionElement::IID))
    Creer<TServiceRelationDossierProgressionElement>(Liste(), FBase.get());
  Cardinal T = 0;
  Travaux()->CreerDeDossierProgression(Dossier, G2_AFaire, u"Révisions", T);
  Travaux()->ModifierLibelle(T, u"page 12");
  for (int Fois = 0; Fois < 2; ++Fois) {
    // The courses and the sets of weeks are two lists read side by side: one course here, with one
    // set of two weeks.
    Travaux()->AffecterAuCoursEtDomaine(FDupont, T, TypeCoursDomaine{{FCours}, {Semaines({3, 4})}});
    for (const Integer S : {3, 4}) {
      const Cardinal E = Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(FCours, Semaines({S}));
      ASSERT_NE(E, 0u) << S;
      // The count is checked in both runs; two copies in the second would mean that the former one
      // had not been replaced.
      const TCardinalDynArray Copies = Elements(E, tGECDT_TravailAFaire);
      ASSERT_EQ(Copies.size(), 1u) << S;
      const TypeTravailAFaire X = Table<TXiTravailAFaire>().Lire(Copies[0]);
      EXPECT_EQ(X.Libelle, u"page 12");
      EXPECT_EQ(X.GenreTAF, G2_AFaire);
      EXPECT_EQ(X.Date, 0.0);
    }
  }
  // Counted just before the refused call, to check afterwards that it added no homework.
  const Integer Travaux0 = Table<TXiTravailAFaire>().NombreArticles();
  const Cardinal Autre = Cours(Semaines({9}));
  EXPECT_EQ(MessageDe([&] {
              // Two courses for one set of weeks: the second course has none to go with it. The
              // call is refused as a whole, so the first course gets nothing either.
              Travaux()->AffecterAuCoursEtDomaine(FDupont, T, TypeCoursDomaine{{FCours, Autre}, {Semaines({9})}});
            }),
            u"Modification impossible");
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), Travaux0);
  EXPECT_EQ(Table<TXiCahierDeTexte>().ChercherParCoursEtDomaine(Autre, Semaines({9})), 0u);
}

// The only item of a book takes the book and its pupils' links with it; a pupil is linked to an
// item once; a visa names any kind of person.
TEST_F(CahierDeTexte, UnTravailSeulEmporteSonEntreeEtUnVisaNommeToutIndividu) {
  const Cardinal E = Cahier(FCours, Semaines({11}));
  const Cardinal T = Travail(E, u"seul");
  const Cardinal Marie = Eleve(u"Curie");
  Cardinal Lien = 0, Double = 0;
  const TRef<IServiceRelationTravailAFaireEleve> Eleves = GetServiceRelationTravailAFaireEleve(Liste());
  Eleves->Creer(Marie, T, 0, Lien);
  // The pair of pupil and homework is the key: another date does not make another link.
  EXPECT_NE(MessageDe([&] { Eleves->Creer(Marie, T, 1, Double); }), u"(aucune exception)");
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().NombreArticles(), 1);
  // A missing pupil and a missing homework are answered with the same message.
  EXPECT_EQ(MessageDe([&] { Eleves->Creer(0, T, 1, Double); }), MessageDe([&] { Eleves->Creer(Marie, 0, 1, Double); }));
  const TRef<IServiceVisaCahierDeTexte> Visas = GetServiceVisaCahierDeTexte(Liste());
  Cardinal V1 = 0, V2 = 0;
  Visas->Creer(E, tGI_Professeur, FMartin, 45002.5, V1);
  // Accepted with person 0, while the teacher's visa above names its person.
  Visas->Creer(E, tGI_Administratif, 0, 45003, V2);
  EXPECT_EQ(Table<TXiVisaCahierDeTexte>().Lire(V1).DateVisa, 45002.5);
  EXPECT_EQ(Table<TXiVisaCahierDeTexte>().Lire(V2).GenreIndividu, tGI_Administratif);
  Travaux()->Supprimer(T, false);
  EXPECT_FALSE(Existe<TXiTravailAFaire>(T));
  // The homework was the only element of the entry, so the entry went with it. The two visas set
  // above do not count as elements and did not hold it back.
  EXPECT_FALSE(Existe<TXiCahierDeTexte>(E));
  EXPECT_FALSE(Existe<TXiRelationTravailAFaireEleve>(Lien));
}

}  // namespace
}  // namespace test
}  // namespace qv
