// The homework book of the current base: the wrappers through the homework book's service, the
// load's clean-up of the entries without course, and the carry-over of entries after the
// timetable's import, the timetable's answers given by a fake, then by the base's own tables.
#include <functional>
#include <map>
#include <set>

#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/objets/AideDomaines.h"
#include "school/services/teaching/VltCahierDeTexte.h"
#include "tests/school/services/teaching/ServiceCahierDeTexteEnregistreur.h"
#include "school/services/timetable/ServicesCahierDeTexte.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "store/NetBase.h"

namespace qv {
namespace test {
namespace {

// The timetable's answers, as each test sets them.
class TRequetesFactices : public IRequetesReportCahierDeTexte {
 public:
  TCardinalDynArray CahiersDeTexteDeCoursIndisponibles(const TypeDomaine& ADomaine) override {
    DomaineDemande = ADomaine;
    return Indisponibles;
  }
  TCardinalDynArray SubstitutsDeCours(Cardinal ACours, const TypeDomaine&) override { return Substituts[ACours]; }
  bool EstSubstitutConforme(Cardinal ASubstitut, Cardinal, const TypeDomaine&) override {
    return Conformes.count(ASubstitut) != 0;
  }
  TCardinalDynArray RechercheCahiersDeTextesAssociesADesCoursSansDomaine() override { return SansDomaine; }
  // A course's class is its number times 10.
  Cardinal ClasseDeCours(Cardinal ACours) override { return ACours * 10; }
  Cardinal GroupeDeCours(Cardinal) override { return 0; }
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) override { return Professeurs[ACours]; }
  TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours&, Cardinal AClasse, Cardinal) override {
    return Similaires[AClasse];
  }

  TypeDomaine DomaineDemande;
  TCardinalDynArray Indisponibles, SansDomaine;
  std::map<Cardinal, TCardinalDynArray> Substituts, Professeurs, Similaires;
  std::set<Cardinal> Conformes;
};

// The double refusing the copy of one entry onto one course (after recording it).
class TServiceCahierDeTexteRefusant : public TServiceCahierDeTexteEnregistreur {
 public:
  using TServiceCahierDeTexteEnregistreur::TServiceCahierDeTexteEnregistreur;
  void CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                               Boolean AAvecVisa, Boolean AActualiserDateTAF, Boolean ACopierRelationTAFEleve,
                               Cardinal& ANumeroCree) override {
    TServiceCahierDeTexteEnregistreur::CopierSurCoursEtDomaine(ANumeroCahier, ANumeroCours, ADomaine, AAvecVisa,
                                                               AActualiserDateTAF, ACopierRelationTAFEleve, ANumeroCree);
    if (ANumeroCahier == FCahierRefuse && ANumeroCours == FCoursRefuse) throw Exception(u"copie refusée");
  }
  Cardinal FCahierRefuse = 0, FCoursRefuse = 0;
};

class VltCahierDeTexte : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    DefinirRequetesReportCahierDeTexte(FRequetes);
    // The wrappers' calls recorded by a double over the real service.
    Creer<TServiceCahierDeTexteEnregistreur>(Liste(), FBase);
  }
  void TearDown() override {
    DefinirRequetesReportCahierDeTexte({});
    BaseCourante::TearDown();
  }

  Cardinal Cours(const TypeDomaine& ADomaine, TypeStatutCours AStatut = EnseignementNormal,
                 TypeGenrePeriode APeriode = SemaineAB) {
    TXiCours& T = *FBase->Table<TXiCours>();
    TypeCours C{};
    T.InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.DomaineCours = ADomaine;
    C.StatutCours = AStatut;
    C.Periode = APeriode;
    return T.CreerArticleSansControle(C);
  }
  Cardinal Cahier(Cardinal ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte C{};
    C.Ident = ++FIdent;
    C.NumeroCours = ACours;
    C.Domaine = ADomaine;
    return Cahiers().CreerArticleSansControle(C);
  }
  TXiCahierDeTexte& Cahiers() { return *FBase->Table<TXiCahierDeTexte>(); }
  const std::vector<TAppelEnregistre>& Appels() {
    return dynamic_cast<TServiceEnregistreur&>(
               *Supports<IServiceCahierDeTexte>(Liste()->GetService(IServiceCahierDeTexte::IID)).get())
        .Appels();
  }
  // The copy of the entry onto the course for the weeks, with its visa and homework links.
  static TAppelEnregistre Copie(Cardinal ACahier, Cardinal ACours, const TypeDomaine& ADomaine) {
    return {u"CopierSurCoursEtDomaine", {double(ACahier), double(ACours), double(ADomaine.ValeurMasquee()), 1, 0, 1}};
  }
  // The deletion of the entries, their external files kept or not, going on past an error.
  static TAppelEnregistre Suppression(std::vector<double> ACahiers, bool AFichiers) {
    ACahiers.push_back(AFichiers);
    ACahiers.push_back(OOT_ContinuerSiErreur);
    return {u"SupprimerTableau", ACahiers};
  }

  std::shared_ptr<TRequetesFactices> FRequetes = std::make_shared<TRequetesFactices>();
  Cardinal FIdent = 5000;
};

TEST_F(VltCahierDeTexte, LesEnveloppesRepondentFauxSurUnRefus) {
  const Cardinal K = Cours(Intervalle(1, 10));
  const Cardinal E = Cahier(K, Semaines({2}));
  Cardinal Cree = 7;
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Attendu;
  };
  const TCas Cas[] = {
      {"Creer", [&] { return CreerCahierDeTexte(K, Semaines({3}), Cree); }, true},
      {"Creer sans cours", [&] { return CreerCahierDeTexte(999, Semaines({3}), Cree); }, false},
      {"Copier", [&] { return CopierCahierDeTexteSurCoursEtDomaine(E, K, Semaines({4}), Cree, true, false, true); }, true},
      {"Copier sans entrée", [&] { return CopierCahierDeTexteSurCoursEtDomaine(999, K, {}, Cree, true, false, true); }, false},
      {"ModifierCours", [&] { return ModifierCoursDeCahierDeTexte(E, K); }, true},
      {"ModifierCours sans cours", [&] { return ModifierCoursDeCahierDeTexte(E, 999); }, false},
      {"ModifierPublication sans entrée", [&] { return ModifierPublicationDeCahierDeTexte(999, true); }, false},
      {"Supprimer sans entrée", [&] { return SupprimerCahierDeTexte(999, true); }, false},
      {"Supprimer un tableau", [&] { return SupprimerCahiersDeTexte({E}, true); }, true},
      {"Supprimer un tableau avec une entrée absente", [&] { return SupprimerCahiersDeTexte({E, 999}, true); }, false},
      {"Courant sans article courant", [&] { return SupprimerCahierDeTexteCourant(); }, false},
  };
  for (const TCas& C : Cas) EXPECT_EQ(C.Appel(), C.Attendu) << C.Nom;
  EXPECT_EQ(Appels().back(), Suppression({double(E), 999}, true));

  // An empty list calls nothing.
  const size_t Avant = Appels().size();
  EXPECT_TRUE(SupprimerCahiersDeTexte({}, false));
  EXPECT_EQ(Appels().size(), Avant);

  // The current entry: found by course and exact weeks; deleted with its external files.
  EXPECT_FALSE(AccederCahierDeTexteDeCoursEtDomaine(K, Semaines({2, 3})));
  ASSERT_TRUE(AccederCahierDeTexteDeCoursEtDomaine(K, Semaines({2})));
  EXPECT_TRUE(ModifierCoursDuCahierDeTexteCourant(K));
  EXPECT_TRUE(SupprimerCahierDeTexteCourant());
  EXPECT_EQ(Appels().back(), (TAppelEnregistre{u"Supprimer", {double(E), 1}}));

  // Without the service in the base's list, every wrapper answers false.
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(ModifierPublicationDeCahierDeTexte(E, true));
  EXPECT_FALSE(SupprimerCahiersDeTexte({E}, true));
}

TEST_F(VltCahierDeTexte, EntreesSansDonneesEtHorsDomaine) {
  const Cardinal K = Cours(Intervalle(1, 10));
  const Cardinal Dedans = Cahier(K, Semaines({2}));
  const Cardinal Dehors = Cahier(K, Semaines({12, 14}));
  const Cardinal AvecContenu = Cahier(K, Semaines({3}));
  Cahier(0, Semaines({4}));  // no course: never out of its weeks
  TypeRelationCahierDeTexteElement R{};
  R.Ident = ++FIdent;
  R.NumeroCahierDeTexte = AvecContenu;
  FBase->Table<TXiRelationCahierDeTexteElement>()->CreerArticleSansControle(R);
  TypeVisaCahierDeTexte V{};  // a visa alone is no data
  V.Ident = ++FIdent;
  V.NumeroCahierDeTexte = Dedans;
  FBase->Table<TXiVisaCahierDeTexte>()->CreerArticleSansControle(V);
  EXPECT_TRUE(TCahierDeTexte::NaAucunesDonnees(Dedans));
  EXPECT_FALSE(TCahierDeTexte::NaAucunesDonnees(AvecContenu));
  EXPECT_FALSE(TCahierDeTexte::NaAucunesDonnees(999));

  ASSERT_TRUE(Cahiers().Courant().Acceder(AvecContenu));
  TMultiAssociationCardinalCardinal Hors(0, false);
  CahiersDeTexteHorsDomaineDeCours(Hors);
  Cardinal Clef = 0, Valeur = 0;
  ASSERT_TRUE(Hors.Premier(Clef, Valeur));
  EXPECT_EQ(std::pair(Clef, Valeur), std::pair(K, Dehors));
  EXPECT_FALSE(Hors.Suivant(Clef, Valeur));
  // The walk puts the cursor back.
  EXPECT_EQ(Cahiers().Courant().NumeroArticleCourant(), AvecContenu);
}

TEST_F(VltCahierDeTexte, ApresChargementLesEntreesSansCoursSupprimeesEnConversion) {
  const Cardinal K = Cours(Intervalle(1, 10));
  const Cardinal SansCours1 = Cahier(0, Semaines({1}));
  Cahier(K, Semaines({2}));
  const Cardinal SansCours2 = Cahier(0, Semaines({3}));
  InstallerTraitementApresChargementCahierDeTexte();
  CorrigerApresChargement(CreerVersion({21}), *FNetBase);
  EXPECT_TRUE(Appels().empty());
  FNetBase->AjouterEtat(EB_Conversion);
  CorrigerApresChargement(CreerVersion({21}), *FNetBase);
  FNetBase->RetirerEtat(EB_Conversion);
  DefinirEtapeCorrection(ECC_TablesProduit, {});
  // Each alone, with its files, so that one refused leaves the others deleted.
  EXPECT_EQ(Appels(), (std::vector<TAppelEnregistre>{{u"Supprimer", {double(SansCours1), 1}},
                                                     {u"Supprimer", {double(SansCours2), 1}}}));
}

// With the entries' real service: the entries without course are deleted for good, each
// journalled; the one with a course stays.
TEST_F(VltCahierDeTexte, ApresChargementLesEntreesSansCoursSontSupprimeesPourDeBon) {
  Creer<TServiceCahierDeTexte>(Liste(), FBase);
  const Cardinal K = Cours(Intervalle(1, 10));
  Cahier(0, Semaines({1}));
  const Cardinal Garde = Cahier(K, Semaines({2}));
  Cahier(0, Semaines({3}));
  FNetBase->AjouterEtat(EB_Conversion);
  EXPECT_EQ(TraitementCahierDeTexteApresChargement(*FNetBase, CreerVersion({21})), 2);
  FNetBase->RetirerEtat(EB_Conversion);
  EXPECT_EQ(Cahiers().ListeNumeros(), TCardinalDynArray{Garde});
}

// A wrapper's call that raises after a write leaves nothing of it: the entry created by the
// refused copy is gone with it.
TEST_F(VltCahierDeTexte, UneEnveloppeQuiEchoueNeLaisseRien) {
  class TServiceCreantPuisRefusant : public TServiceCahierDeTexteEnregistreur {
   public:
    using TServiceCahierDeTexteEnregistreur::TServiceCahierDeTexteEnregistreur;
    void CopierSurCoursEtDomaine(Cardinal, Cardinal ANumeroCours, const TypeDomaine& ADomaine, Boolean, Boolean,
                                 Boolean, Cardinal& ANumeroCree) override {
      TypeCahierDeTexte C{};
      C.NumeroCours = ANumeroCours;
      C.Domaine = ADomaine;
      ANumeroCree = TableDeBase<TXiCahierDeTexte>(BaseXi())->Creer(C);
      throw Exception(u"copie refusée");
    }
  };
  Creer<TServiceCreantPuisRefusant>(Liste(), FBase);
  const Cardinal K = Cours(Intervalle(1, 10));
  const Cardinal E = Cahier(K, Semaines({2}));
  Cardinal Cree = 0;
  EXPECT_FALSE(CopierCahierDeTexteSurCoursEtDomaine(E, K, Semaines({5}), Cree, true, false, true));
  EXPECT_EQ(Cahiers().ListeNumeros(), TCardinalDynArray{E});
}

TEST_F(VltCahierDeTexte, ReportSurLesSubstitutsDesCoursAnnules) {
  const TypeDomaine Import = Intervalle(1, 20);
  const Cardinal Annule = Cours(Intervalle(1, 10), EnseignementAnnule);
  const Cardinal Substitut = Cours(Intervalle(3, 5));
  const Cardinal AnnuleNonConforme = Cours(Intervalle(1, 10), EnseignementAnnule);
  const Cardinal SubstitutNonConforme = Cours(Intervalle(1, 10));
  const Cardinal AnnuleSansSubstitut = Cours(Intervalle(1, 10), EnseignementAnnule);
  const Cardinal AnnuleLoin = Cours(Intervalle(1, 10), EnseignementAnnule);
  const Cardinal SubstitutLoin = Cours(Intervalle(30, 32));

  // Partly within the substitute's weeks: copied with all its own weeks.
  const Cardinal Reporte = Cahier(Annule, Semaines({4, 8}));
  const Cardinal NonConforme = Cahier(AnnuleNonConforme, Semaines({2}));
  const Cardinal SansSubstitut = Cahier(AnnuleSansSubstitut, Semaines({2}));
  const Cardinal Loin = Cahier(AnnuleLoin, Semaines({2}));
  FRequetes->Indisponibles = {Reporte, Loin, 999, SansSubstitut, NonConforme, Reporte};
  FRequetes->Substituts = {{Annule, {Substitut}},
                           {AnnuleNonConforme, {SubstitutNonConforme}},
                           {AnnuleLoin, {SubstitutLoin}}};
  FRequetes->Conformes = {Substitut, SubstitutLoin};

  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(Import);
  EXPECT_EQ(FRequetes->DomaineDemande, Import);
  EXPECT_EQ(Appels(), (std::vector<TAppelEnregistre>{Copie(Reporte, Substitut, Semaines({4, 8})),
                                                     Suppression({double(Reporte)}, false)}));

  // Nothing carried: nothing deleted.
  FRequetes->Indisponibles = {NonConforme, SansSubstitut};
  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(Import);
  EXPECT_EQ(Appels().size(), 2u);
}

TEST_F(VltCahierDeTexte, ReportDesCoursNormauxRecreesDansUneAutreSalle) {
  const Cardinal K = Cours({});
  const Cardinal AutrePeriode = Cours(Intervalle(1, 20), EnseignementNormal, SemaineA);
  const Cardinal D1 = Cours(Intervalle(1, 5));
  const Cardinal Annule = Cours(Intervalle(1, 20), EnseignementAnnule);
  const Cardinal AutreProfesseur = Cours(Intervalle(1, 20));
  const Cardinal D2 = Cours(Intervalle(1, 20));
  const Cardinal SansProfesseur = Cours({});     // a lost course without teacher: no target
  const Cardinal KAnnule = Cours({}, EnseignementAnnule);  // not a normal course: not lost

  const Cardinal E1 = Cahier(K, Semaines({2, 7}));
  const Cardinal E2 = Cahier(K, Semaines({10}));
  const Cardinal E3 = Cahier(K, Semaines({30}));  // meets no target: stays
  const Cardinal E4 = Cahier(SansProfesseur, Semaines({2}));
  const Cardinal E5 = Cahier(KAnnule, Semaines({2}));
  FRequetes->SansDomaine = {E5, E4, E3, 999, E2, E1};
  FRequetes->Professeurs = {{K, {1, 2}}, {AutrePeriode, {1}}, {D1, {2}}, {Annule, {1}},
                            {AutreProfesseur, {3}}, {D2, {1, 3}}};
  const TCardinalDynArray Similaires = {D2, AutreProfesseur, Annule, D1, AutrePeriode};
  FRequetes->Similaires = {{K * 10, Similaires}, {SansProfesseur * 10, Similaires}, {KAnnule * 10, Similaires}};

  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT(Intervalle(1, 52));
  // Each entry once, onto the first target (ascending) holding some of its weeks.
  EXPECT_EQ(Appels(), (std::vector<TAppelEnregistre>{Copie(E1, D1, Semaines({2, 7})), Copie(E2, D2, Semaines({10})),
                                                     Suppression({double(E1), double(E2)}, false)}));
}

// A refused copy leaves the entry where it was, free for the next target; only the carried
// entries are deleted.
TEST_F(VltCahierDeTexte, UneCopieRefuseeLaisseLEntree) {
  auto Refusant = Creer<TServiceCahierDeTexteRefusant>(Liste(), FBase);
  const Cardinal K = Cours({});
  const Cardinal D1 = Cours(Intervalle(1, 20));
  const Cardinal D2 = Cours(Intervalle(1, 20));
  const Cardinal E1 = Cahier(K, Semaines({2}));
  const Cardinal E2 = Cahier(K, Semaines({3}));
  Refusant->FCahierRefuse = E1;
  Refusant->FCoursRefuse = D1;
  FRequetes->SansDomaine = {E1, E2};
  FRequetes->Professeurs = {{K, {1}}, {D1, {1}}, {D2, {1}}};
  FRequetes->Similaires = {{K * 10, {D1, D2}}};

  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT({});
  EXPECT_EQ(Refusant->Appels(), (std::vector<TAppelEnregistre>{Copie(E1, D1, Semaines({2})), Copie(E2, D1, Semaines({3})),
                                                               Copie(E1, D2, Semaines({2})),
                                                               Suppression({double(E2), double(E1)}, false)}));
}

// The timetable's answers from the base's own tables: courses of one class at a place of the
// week, with their teacher and room, cancellations and substitute links.
class VltCahierDeTexteReel : public VltCahierDeTexte {
 protected:
  static constexpr Cardinal cClasse = 1, cProfesseur = 1, cSalle = 1;
  void SetUp() override {
    VltCahierDeTexte::SetUp();
    DefinirRequetesReportCahierDeTexte({});
  }

  struct TDescriptionCours {
    TypeDomaine Domaine;
    TypeStatutCours Statut = EnseignementNormal;
    Cardinal Place = 20, Duree = 2, Matiere = 0;
    Cardinal Classe = cClasse, Professeur = cProfesseur, Salle = cSalle;
  };
  Cardinal CoursDe(const TDescriptionCours& A) {
    const Cardinal C = Cours(A.Domaine, A.Statut);
    TXiCours& T = *FBase->Table<TXiCours>();
    TypeCours L = T.Lire(C);
    L.Place = A.Place;
    L.Duree = A.Duree;
    L.NumeroMatiere = A.Matiere;
    EXPECT_TRUE(T.ModifierArticleSansControle(C, L));
    Lier(C, TypeGenreRessource::Classe, A.Classe);
    Lier(C, Professeur, A.Professeur);
    Lier(C, Salle, A.Salle);
    return C;
  }
  void Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    if (ARessource == 0) return;
    TXiRelationCoursRessource& T = *FBase->Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource L{};
    T.InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = DomaineAnneeComplete;
    ASSERT_NE(T.CreerArticleSansControle(L), 0u);
  }
  void Annuler(Cardinal ACours, TypeCauseAnnulationCours AGenre, const TypeDomaine& ADomaine) {
    TypeAnnulationCours A{};
    A.Ident = ++FIdent;
    A.NumeroCours = ACours;
    A.GenreCauseAnnulation = AGenre;
    A.NumeroCauseAnnulation = FIdent;
    A.DomaineAnnulation = ADomaine;
    ASSERT_NE(FBase->Table<TXiAnnulationCours>()->CreerArticleSansControle(A), 0u);
  }
  void Substituer(Cardinal ANormal, Cardinal ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut L{};
    L.Ident = ++FIdent;
    L.NumeroCoursNormal = ANormal;
    L.NumeroCoursSubstitut = ASubstitut;
    L.Domaine = ADomaine;
    ASSERT_NE(FBase->Table<TXiRelationCoursSubstitut>()->CreerArticleSansControle(L), 0u);
  }
  // A substitute of the course over the weeks, in another room unless told.
  Cardinal SubstitutDe(Cardinal ANormal, TDescriptionCours A) {
    A.Statut = EnseignementRemplacement;
    const Cardinal S = CoursDe(A);
    Substituer(ANormal, S, A.Domaine);
    return S;
  }

  TRequetesReportCahierDeTexte FDefaut;
};

// Only a room change keeps the substitute equivalent: start, duration, subject, weeks within the
// normal course's, class and teachers all alike.
TEST_F(VltCahierDeTexteReel, SubstitutConformeSeulementPourUnChangementDeSalle) {
  const Cardinal Normal = CoursDe({Intervalle(1, 10)});
  const TypeDomaine D = Intervalle(3, 4);
  struct TCas {
    const char* Nom;
    TDescriptionCours Substitut;
    bool Lie, Attendu;
  };
  const TCas Cas[] = {
      {"another room", {D, {}, 20, 2, 0, cClasse, cProfesseur, 2}, true, true},
      {"the same room", {D, {}, 20, 2, 0, cClasse, cProfesseur, cSalle}, true, false},
      {"another teacher", {D, {}, 20, 2, 0, cClasse, 2, 2}, true, false},
      {"another class", {D, {}, 20, 2, 0, 2, cProfesseur, 2}, true, false},
      {"another start", {D, {}, 21, 2, 0, cClasse, cProfesseur, 2}, true, false},
      {"shorter", {D, {}, 20, 1, 0, cClasse, cProfesseur, 2}, true, false},
      {"another subject", {D, {}, 20, 2, 7, cClasse, cProfesseur, 2}, true, false},
      {"weeks past the normal course's", {Intervalle(9, 12), {}, 20, 2, 0, cClasse, cProfesseur, 2}, true, false},
      {"replaces no course", {D, {}, 20, 2, 0, cClasse, cProfesseur, 2}, false, false},
  };
  for (const TCas& C : Cas) {
    TDescriptionCours A = C.Substitut;
    A.Statut = EnseignementRemplacement;
    const Cardinal S = CoursDe(A);
    if (C.Lie) Substituer(Normal, S, A.Domaine);
    EXPECT_EQ(FDefaut.EstSubstitutConforme(S, Normal, D), C.Attendu) << C.Nom;
  }
}

// Unavailable for a cancellation of one of the four cancellation kinds or for a substitute, over
// the entry's own weeks; the entry's weeks must meet the import's.
TEST_F(VltCahierDeTexteReel, EntreesDeCoursIndisponibles) {
  const Cardinal Manuel = CoursDe({Intervalle(1, 52)});
  Annuler(Manuel, cacManuelle, Intervalle(3, 4));
  Annuler(Manuel, cacManuelle, Semaines({40}));
  const Cardinal ParAbsence = CoursDe({Intervalle(1, 52)});
  Annuler(ParAbsence, cacAbsence, Semaines({5}));
  const Cardinal ParConseil = CoursDe({Intervalle(1, 52)});
  Annuler(ParConseil, cacConseilDeClasse, Semaines({3}));
  const Cardinal Remplace = CoursDe({Intervalle(1, 52)});
  SubstitutDe(Remplace, {Intervalle(7, 8)});
  struct TCas {
    const char* Nom;
    Cardinal Cahier;
    bool Attendu;
  };
  const TCas Cas[] = {
      {"manual cancellation", Cahier(Manuel, Semaines({2, 3})), true},
      {"weeks the cancellation leaves", Cahier(Manuel, Semaines({6})), false},
      {"cancelled but outside the import", Cahier(Manuel, Semaines({40})), false},
      {"cancelled by an absence", Cahier(ParAbsence, Semaines({5})), true},
      {"a class council is no cancellation here", Cahier(ParConseil, Semaines({3})), false},
      {"replaced by a substitute", Cahier(Remplace, Semaines({8, 9})), true},
      {"no course", Cahier(0, Semaines({3})), false},
  };
  TCardinalDynArray Attendus;
  for (const TCas& C : Cas)
    if (C.Attendu) Attendus.push_back(C.Cahier);
  EXPECT_EQ(FDefaut.CahiersDeTexteDeCoursIndisponibles(Intervalle(1, 20)), Attendus);
}

TEST_F(VltCahierDeTexteReel, SubstitutsDontLesSemainesRencontrent) {
  const Cardinal Normal = CoursDe({Intervalle(1, 20)});
  const Cardinal S1 = SubstitutDe(Normal, {Intervalle(1, 4)});
  const Cardinal S2 = SubstitutDe(Normal, {Intervalle(10, 12)});
  struct TCas {
    const char* Nom;
    Cardinal Cours;
    TypeDomaine Domaine;
    TCardinalDynArray Attendu;
  };
  const TCas Cas[] = {
      {"first link's weeks", Normal, Semaines({3}), {S1}},
      {"both", Normal, Semaines({3, 11}), {S1, S2}},
      {"between them", Normal, Semaines({6}), {}},
      {"a substitute replaces nothing itself", S1, Semaines({3}), {}},
  };
  for (const TCas& C : Cas) EXPECT_EQ(FDefaut.SubstitutsDeCours(C.Cours, C.Domaine), C.Attendu) << C.Nom;
}

// An entry of a course replaced in another room goes to the substitute with all its own weeks; a
// substitute in the same room, or none, leaves the entry; weeks still taught are no candidates.
TEST_F(VltCahierDeTexteReel, ReportSurLeSubstitutConformeDesTablesDeLaBase) {
  const Cardinal N1 = CoursDe({Intervalle(1, 10)});
  const Cardinal C1 = SubstitutDe(N1, {Intervalle(3, 5), {}, 20, 2, 0, cClasse, cProfesseur, 2});
  const Cardinal N2 = CoursDe({Intervalle(1, 10)});
  SubstitutDe(N2, {Intervalle(3, 5)});
  const Cardinal N3 = CoursDe({Intervalle(1, 10)});
  Annuler(N3, cacManuelle, Semaines({2}));

  const Cardinal Partiel = Cahier(N1, Semaines({4, 8}));
  Cahier(N1, Semaines({9}));
  Cahier(N2, Semaines({3}));
  Cahier(N3, Semaines({2}));
  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(Intervalle(1, 52));
  EXPECT_EQ(Appels(), (std::vector<TAppelEnregistre>{Copie(Partiel, C1, Semaines({4, 8})),
                                                     Suppression({double(Partiel)}, false)}));
}

// The entries of a course left without weeks, and of one whose weeks no longer hold them, go to
// the similar course of the same class and teacher; an entry meeting no target's weeks stays, and
// a course is no target of its own (its entry of week 3 is not copied onto it).
TEST_F(VltCahierDeTexteReel, ReportDesCoursSansSemainesDesTablesDeLaBase) {
  const Cardinal SansSemaines = CoursDe({{}});
  const Cardinal D1 = CoursDe({Intervalle(1, 20), {}, 20, 2, 0, cClasse, cProfesseur, 2});
  const Cardinal Court = CoursDe({Intervalle(1, 5), {}, 40});
  const Cardinal D2 = CoursDe({Intervalle(6, 10), {}, 40, 2, 0, cClasse, cProfesseur, 2});
  CoursDe({Intervalle(1, 52), {}, 40, 2, 0, cClasse, 2, 2});  // another teacher: no target

  const Cardinal E1 = Cahier(SansSemaines, Semaines({2, 7}));
  Cahier(SansSemaines, Semaines({30}));
  const Cardinal E2 = Cahier(Court, Semaines({8}));
  Cahier(Court, Semaines({3}));
  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT({});
  EXPECT_EQ(Appels(), (std::vector<TAppelEnregistre>{Copie(E1, D1, Semaines({2, 7})), Copie(E2, D2, Semaines({8})),
                                                     Suppression({double(E1), double(E2)}, false)}));
}

}  // namespace
}  // namespace test
}  // namespace qv
