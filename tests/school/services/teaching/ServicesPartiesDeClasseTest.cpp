// The class parts (generation rules, links made with the other partitions' parts, the national
// division, the deletion's steps and the last part taking its partition, a part turned into a
// class), the partitions (colours, the Gaev flag relinking the parts, the precision entries losing
// a deleted partition) and the links between parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <type_traits>

#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/teaching/ServiceGroupe.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.h"
#include "school/services/teaching/ServicesPartiesDeClasse.h"
#include "school/services/teaching/ServicesSimulationsStatuts.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ExceptionsServices.h"
#include "services/ResultatsServices.h"
#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/services/life/ServiceViolation.interface.h"

#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace test {
namespace {

// The calls of a cascade in order, as "Interface.Operation arguments" (numbers, Booleans and
// options as numbers, an array's elements in turn); a call beginning with Echec refused.
struct TJournalParties {
  std::vector<String> Appels;
  String Echec = u"aucune";
  std::vector<String> Lignes() const { return Appels; }
};

template <class T>
String ArgumentNote(const T& AValeur) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, TCardinalDynArray>) {
    String R = u"[";
    for (size_t I = 0; I < AValeur.size(); ++I) R += (I ? u" " : u"") + IntToStr(Integer(AValeur[I]));
    return R + u"]";
  } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
    return IntToStr(Integer(AValeur));
  } else {
    return u"?";
  }
}
template <class... T>
String ArgumentsNotes(const T&... AValeurs) {
  String R;
  ((R += u" " + ArgumentNote(AValeurs)), ...);
  return R;
}

// A stand-in of each interface the parts' cascades reach outside the parts' own services, noting
// each call with its arguments and changing nothing.
#define QV_NOM_NOTE_PARTIE_(Mode, Type, Nom) Nom
#define QV_OPERATION_NOTEE_PARTIE_(TypeResultat, Nom, ...)                                                 \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override {                     \
    FJournal->Appels.push_back(FInterface + u"." #Nom +                                                   \
                               ArgumentsNotes(QV_POUR_CHAQUE_VIRGULE_(QV_NOM_NOTE_PARTIE_, __VA_ARGS__))); \
    if (FJournal->Appels.back().starts_with(FJournal->Echec)) throw Exception(u"Refus du service");       \
    return TypeResultat();                                                                                \
  }
#define QV_SERVICE_NOTE_PARTIE_(I)                                                             \
  class TNote##I : public TServicesBaseTransactionnel, public virtual I {                      \
    QV_INTERFACES(TServicesBaseTransactionnel, I)                                              \
   public:                                                                                     \
    TNote##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalParties* AJournal)  \
        : TServicesBaseTransactionnel(AListe, ABase), FJournal(AJournal) {                     \
      Recenser<I>(cMasqueServiceServeurSeul);                                                  \
    }                                                                                          \
    QV_METHODES_##I(QV_OPERATION_NOTEE_PARTIE_)                                                \
                                                                                               \
   private:                                                                                    \
    TJournalParties* FJournal;                                                                   \
    const String FInterface = u"" #I;                                                          \
  };
#define QV_SERVICES_NOTES_PARTIE_(S)                                                                        \
  S(IServiceRelationGroupeComposante) S(IServiceRelationRessourceEleve) S(IServiceViolation)                \
  S(IServiceModificationRessource) S(IServicePublication) S(IServiceAbsenceRessource)                      \
  S(IServiceRelationCoursServiceGEP)
QV_SERVICES_NOTES_PARTIE_(QV_SERVICE_NOTE_PARTIE_)
#undef QV_SERVICE_NOTE_PARTIE_
#undef QV_OPERATION_NOTEE_PARTIE_
#undef QV_NOM_NOTE_PARTIE_

using LP = TypeListePartieDeClasse;
constexpr Cardinal cNombreListes = Cardinal(LP::RelationsPersonnelRessource) + 1;

// The part service whose lists it does not read itself a test may give.
class TServicePartieDeClasseEssai : public TServicePartieDeClasse {
 public:
  TServicePartieDeClasseEssai(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABase,
                              std::optional<TCardinalDynArray>* AListes)
      : TServicePartieDeClasse(AListe, ANetBase, ABase), FListes(AListes) {}

 protected:
  TCardinalDynArray Liste(TypeListePartieDeClasse AListe, Cardinal N) override {
    if (FListes[Cardinal(AListe)]) return *FListes[Cardinal(AListe)];
    return TServicePartieDeClasse::Liste(AListe, N);
  }

 private:
  std::optional<TCardinalDynArray>* FListes;
};

class ServicesPartiesDeClasse : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
#define QV_CREER_NOTE_(I) Creer<TNote##I>(Liste(), FBase.get(), &FJournal);
    QV_SERVICES_NOTES_PARTIE_(QV_CREER_NOTE_)
#undef QV_CREER_NOTE_
    Creer<TServiceRelationPersonnelRessource>(Liste(), FBase.get());
    Creer<TServicePartieDeClasseEssai>(Liste(), nullptr, FBase.get(), FListes);
    Creer<TServicePartition>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationPartiesDeClasse>(Liste(), nullptr, FBase.get());
    Creer<TServiceSaisiePrecision>(Liste(), nullptr, FBase.get());
  }
  void SetUp() override {
    ServicesCoursTest::SetUp();
    FClasse = FClasses[0];
  }

  TRef<IServicePartieDeClasse> Service() { return GetServicePartieDeClasse(Liste()); }
  TRef<IServicePartition> ServicePartitions() { return GetServicePartition(Liste()); }
  TRef<IServiceRelationPartiesDeClasse> ServiceLiens() { return GetServiceRelationPartiesDeClasse(Liste()); }
  TXiPartieDeClasse& Parties() { return *FBase->Table<TXiPartieDeClasse>(); }
  TXiPartition& Partitions() { return *FBase->Table<TXiPartition>(); }
  TXiRelationPartiesDeClasse& LiensParties() { return *FBase->Table<TXiRelationPartiesDeClasse>(); }

  Cardinal Partition(const String& ANom, bool AGaev = false, Cardinal AClasse = 0) {
    Cardinal N = 0;
    ServicePartitions()->Creer(ANom, AClasse ? AClasse : FClasse, GAPAucun, AGaev, N);
    return N;
  }
  Cardinal Partie(const String& ANom, Cardinal APartition, bool ALier = true, Cardinal AClasse = 0) {
    Cardinal N = 0;
    Service()->Creer(ANom, AClasse ? AClasse : FClasse, APartition, ALier, N);
    return N;
  }
  // The link (a, b) with its flags, or nothing.
  std::optional<std::pair<bool, bool>> Lien(Cardinal A, Cardinal B) {
    const Cardinal R = LiensParties().GetNumeroRelationParties(A, B);
    if (!R) return std::nullopt;
    const TypeRelationPartiesDeClasse L = LiensParties().Lire(R);
    return std::pair{bool(L.Obligatoire), bool(L.CreationManuelle)};
  }

  // A group made straight in its table, drawing the parts.
  Cardinal GroupeDeParties(const String& ANom, std::initializer_list<Cardinal> AParties) {
    TypeGroupe G{};
    FBase->Table<TXiGroupe>()->InitialiserContenu(G);
    G.Ident = ++FIdent;
    G.NomKRT = G.NomVELTRAC = ANom;
    const Cardinal Groupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
    for (const Cardinal P : AParties) {
      TypeRelationGroupeComposante C{};
      C.Ident = ++FIdent;
      C.NumeroGroupe = Groupe;
      C.NumeroComposante = P;
      C.GenreComposante = TypeGenreRessource::PartieDivision;
      FBase->Table<TXiRelationGroupeComposante>()->CreerArticleSansControle(C);
    }
    return Groupe;
  }
  // The student AEleve (an ident, no student record needed) in the resource all year.
  void Inscrire(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource) {
    const TParametresAnnee& Annee = *FBase->Parametres<TParametresAnnee>();
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdent;
    L.NumeroEleve = AEleve;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DateDebut = Annee.GetPremiereDate();
    L.DateFin = Annee.GetDerniereDate();
    FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(L);
  }

  std::optional<TCardinalDynArray> FListes[cNombreListes];
  TJournalParties FJournal;
  Cardinal FClasse = 0;
};

// Each rule accepts only its values; a refused one stores nothing.
TEST_F(ServicesPartiesDeClasse, LaValeurDeGenerationSelonLaRegle) {
  const Cardinal Q = Partition(u"Groupes");
  struct TCas {
    TypeGenreGenerationAutomatiquePartie Genre;
    Cardinal Valeur;
    bool Acceptee;
  };
  const TCas Cas[] = {
      {GAPAucun, 0, true},         {GAPAucun, 1, false},         {GAPAutre, 0, true},
      {GAPAutre, 2, false},        {GAPMatiere, FMaths, true},   {GAPMatiere, 0, false},
      {GAPMatiere, 999, false},    {GAPDedoublement, 1, true},   {GAPDedoublement, 2, true},
      {GAPDedoublement, 3, false}, {GAPFillesGarcons, 2, true},  {GAPFillesGarcons, 0, false},
      {GAPUnTiersDeuxTiers, 0, false}, {GAPUnTiersDeuxTiers, 1, false},
  };
  Integer K = 0;
  for (const TCas& C : Cas) {
    const Integer Avant = Parties().NombreArticles();
    Cardinal N = 0;
    const String Nom = u"P" + IntToStr(++K);
    if (C.Acceptee) {
      Service()->CreerParGenerationAuto(Nom, FClasse, Q, C.Genre, C.Valeur, N);
      EXPECT_EQ(Parties().Lire(N).GenerationAutomatique, C.Genre);
      EXPECT_EQ(Parties().Lire(N).ValeurGeneration, C.Valeur);
    } else {
      try {
        Service()->CreerParGenerationAuto(Nom, FClasse, Q, C.Genre, C.Valeur, N);
        ADD_FAILURE() << "accepted: case " << K;
      } catch (const EArgumentInvalide& E) {
        EXPECT_EQ(E.Message(), u"valeur génération invalide");
      }
      EXPECT_EQ(Parties().NombreArticles(), Avant) << "case " << K;
    }
  }
}

// A new partition's first part is linked both ways with the other partition's two parts, made by
// hand, mandatorily when either partition is Gaev; without the option, nothing is linked; a
// partition of another class is refused.
TEST_F(ServicesPartiesDeClasse, LaPremierePartieSeLieAuxPartiesDesAutresPartitions) {
  for (const bool GaevAutre : {false, true}) {
    FClasse = GaevAutre ? FClasses[1] : FClasses[0];
    const Cardinal Moities = Partition(u"Moitiés", GaevAutre);
    const Cardinal A = Partie(u"A", Moities), B = Partie(u"B", Moities);
    const Cardinal Options = Partition(u"Options");
    const Cardinal Latin = Partie(u"Latin", Options);
    for (const Cardinal X : {A, B}) {
      EXPECT_EQ(Lien(Latin, X), (std::pair{GaevAutre, true}));
      EXPECT_EQ(Lien(X, Latin), (std::pair{GaevAutre, true}));
    }
    EXPECT_FALSE(Lien(A, B));  // sisters are not linked by the creation
    const Cardinal Grec = Partie(u"Grec", Options, false);
    EXPECT_TRUE(LiensParties().NumerosRelationsDePartie(Grec).empty());
    // A part of a Gaev partition is bound to every part of the others, linked or not.
    const Cardinal Chorale = Partie(u"Chorale", Partition(u"Chorale", true));
    for (const Cardinal X : {A, B, Latin, Grec}) {
      EXPECT_EQ(Lien(Chorale, X), (std::pair{true, true}));
      EXPECT_EQ(Lien(X, Chorale), (std::pair{true, true}));
    }
  }
  const Cardinal Autre = Partition(u"Autre", false, FClasses[1]);
  Cardinal N = 0;
  EXPECT_THROW(Service()->Creer(u"X", FClasses[0], Autre, true, N), EArgumentInvalide);
  EXPECT_EQ(Parties().NumerosPartiesDePartition(Autre).size(), 0u);
}

// A linked national division gives its name, and its head-count to a part that has none.
TEST_F(ServicesPartiesDeClasse, LaDivisionNationaleDonneSonEffectifAUnePartieSansEffectif) {
  TypeDivisionGEP D{};
  D.Ident = 900;
  D.Nom = u"6A GR1";
  D.Effectif = 14;
  const Cardinal Division = FBase->Table<TXiDivisionGEP>()->CreerArticleSansControle(D);
  const Cardinal Q = Partition(u"Groupes");
  for (const Cardinal Effectif : {0u, 12u}) {
    const Cardinal P = Partie(u"G" + IntToStr(Integer(Effectif)), Q);
    Service()->ModifierEffectif(P, Effectif);
    Service()->ModifierDivisionGEP(P, Division);
    EXPECT_EQ(Parties().Lire(P).NomDivisionGEP, u"6A GR1");
    EXPECT_EQ(Parties().Lire(P).Effectif, Effectif ? Effectif : 14u);
    Service()->ModifierDivisionGEP(P, 0);
    EXPECT_EQ(Parties().Lire(P).NomDivisionGEP, u"");
  }
  EXPECT_THROW(Service()->ModifierDivisionGEP(Partie(u"G", Q), 4321), EExceptionArticleInexistant);
}

// The deletion hands each list to its service in order, deletes the part's links, and the last
// part of a partition takes the partition with it.
TEST_F(ServicesPartiesDeClasse, LaSuppressionParEtapesEtLaDernierePartieEmporteSaPartition) {
  const Cardinal Q = Partition(u"Moitiés"), Options = Partition(u"Options");
  const Cardinal A = Partie(u"A", Q), B = Partie(u"B", Q), Latin = Partie(u"Latin", Options);
  for (LP L : {LP::Composantes, LP::RelationsEleves, LP::Violations, LP::ModificationsRessource, LP::Publications,
               LP::AbsencesRessource})
    FListes[Cardinal(L)] = TCardinalDynArray{100 + Cardinal(L)};
  FJournal.Appels.clear();
  Service()->Supprimer(A, true);
  // Each list with its options: undone at the first refusal; the students' memberships managed by
  // student as asked, their automatic links and delegates going with them.
  const String Annuler = IntToStr(Integer(OOT_AnnulerSiErreur));
  const std::vector<String> Attendu = {
      u"IServiceRelationGroupeComposante.SupprimerTableau [100] " + Annuler,
      u"IServiceRelationRessourceEleve.SupprimerTableau [101] 1 1 1 " + Annuler,
      u"IServiceViolation.Supprimer 103",
      u"IServiceModificationRessource.SupprimerTableau [104] " + Annuler,
      u"IServicePublication.SupprimerTableau [105] " + Annuler,
      u"IServiceAbsenceRessource.SupprimerTableau [106] " + Annuler,
  };
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Parties().ArticleExiste(A));
  EXPECT_FALSE(Lien(Latin, A));
  EXPECT_TRUE(Lien(Latin, B));
  EXPECT_TRUE(Partitions().ArticleExiste(Q));
  // A refused step undoes everything.
  FJournal.Echec = u"IServicePublication";
  EXPECT_ANY_THROW(Service()->Supprimer(B, false));
  EXPECT_TRUE(Parties().ArticleExiste(B));
  EXPECT_TRUE(Lien(Latin, B));
  FJournal.Echec = u"aucune";
  for (auto& L : FListes) L.reset();
  Service()->Supprimer(B, false);
  EXPECT_FALSE(Partitions().ArticleExiste(Q));
  EXPECT_TRUE(Partitions().ArticleExiste(Options));
}

// A part turned into a class: an extracted class of its name and head-count, on the calendar of
// rank 1, with a constraints record of its own, made straight in its table (the class service is
// not even in the list), the group drawing the part now drawing the class, its normal course
// moved; a taken name, or a course of another status that keeps the part, changes nothing.
TEST_F(ServicesPartiesDeClasse, UnePartieDevientUneClasse) {
  // A class made straight in its table needs the principal establishment and standard report template.
  TypeEtablissementBase E{};
  E.Ident = 650;
  E.Rang = Et_Principal;
  FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
  TypeMaquetteReleve M{};
  M.Ident = 651;
  FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(FBase->Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
  Creer<TServiceGroupe>(Liste(), FBase.get());
  Creer<TServiceRelationGroupeComposante>(Liste(), FBase.get());
  const Cardinal Q = Partition(u"Moitiés");
  const Cardinal A = Partie(u"6A1", Q), B = Partie(u"6B", Q);
  Service()->ModifierEffectif(A, 13);
  TypeGroupe G{};
  FBase->Table<TXiGroupe>()->InitialiserContenu(G);
  G.Ident = 700;
  G.NomKRT = G.NomVELTRAC = u"LATIN";
  const Cardinal Groupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  TypeRelationGroupeComposante Composante{};
  Composante.Ident = 701;
  Composante.NumeroGroupe = Groupe;
  Composante.NumeroComposante = A;
  Composante.GenreComposante = TypeGenreRessource::PartieDivision;
  FBase->Table<TXiRelationGroupeComposante>()->CreerArticleSansControle(Composante);
  const Cardinal Cours = Simple();
  const Cardinal LienCours = Lier(Cours, TypeGenreRessource::PartieDivision, A);
  // Two calendars, the one of rank 1 made second.
  for (const auto& [Ident, Rang] : {std::pair{660u, 5u}, std::pair{661u, 2u}}) {
    TypeCalendrier Calendrier{};
    Calendrier.Ident = Ident;
    Calendrier.Libelle = u"C" + IntToStr(Integer(Rang));
    Calendrier.Rang = Rang;
    FBase->Table<TXiCalendrier>()->CreerArticleSansControle(Calendrier);
  }
  const Cardinal PremierCalendrier = FBase->Table<TXiCalendrier>()->CalendrierDeRang(1);
  ASSERT_EQ(FBase->Table<TXiCalendrier>()->Lire(PremierCalendrier).Ident, 661u);
  const Integer ClassesAvant = FBase->Table<TXiClasse>()->NombreArticles();
  const Integer ContraintesAvant = FBase->Table<TXiContraintesClasse>()->NombreArticles();
  const auto RienNeChange = [&](Cardinal APartie) {
    EXPECT_EQ(FBase->Table<TXiClasse>()->NombreArticles(), ClassesAvant);
    EXPECT_EQ(FBase->Table<TXiContraintesClasse>()->NombreArticles(), ContraintesAvant);
    EXPECT_TRUE(Parties().ArticleExiste(APartie));
    EXPECT_EQ(Liens().Lire(LienCours).NumeroRessource, A);
    const auto& TableComposantes = *FBase->Table<TXiRelationGroupeComposante>();
    EXPECT_EQ(TableComposantes.Lire(TableComposantes.NumeroDeIdent(701)).NumeroComposante, A);
  };

  Cardinal Echec = 0;
  EXPECT_ANY_THROW(Service()->TransformerEnClasse(B, Echec));  // "6B" is a class's name
  RienNeChange(B);
  // A replacement course stays on the part, which it then keeps from going: nothing changes.
  const Cardinal Remplacement = Simple();
  TypeCours C = Lire(Remplacement);
  C.StatutCours = EnseignementRemplacement;
  FBase->Table<TXiCours>()->ModifierEnMemoire(Remplacement, &C);
  const Cardinal LienRemplacement = Lier(Remplacement, TypeGenreRessource::PartieDivision, A);
  EXPECT_EQ(essai::MessageDe<Exception>([&] { Service()->TransformerEnClasse(A, Echec); }),
            u"Tentative de suppression d'un article référencé");
  RienNeChange(A);
  EXPECT_EQ(Liens().Lire(LienRemplacement).NumeroRessource, A);
  Liens().Supprimer(LienRemplacement);

  Cardinal K = 0;
  Service()->TransformerEnClasse(A, K);
  const TypeClasse Classe = FBase->Table<TXiClasse>()->Lire(K);
  EXPECT_EQ(Classe.Nom, u"6A1");
  EXPECT_EQ(Classe.Effectif, 13u);
  EXPECT_TRUE(Classe.EstExtrait);
  EXPECT_EQ(Classe.NumeroCalendrier, PremierCalendrier);
  EXPECT_TRUE(FBase->Table<TXiContraintesClasse>()->ArticleExiste(Classe.NumeroContraintes));
  EXPECT_FALSE(Parties().ArticleExiste(A));
  EXPECT_EQ(Liens().Lire(LienCours).GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(Liens().Lire(LienCours).NumeroRessource, K);
  const auto Composantes = NumerosArticlesTels(*FBase->Table<TXiRelationGroupeComposante>(),
                                               [&](const TypeRelationGroupeComposante& R) { return R.NumeroGroupe == Groupe; });
  ASSERT_EQ(Composantes.size(), 1u);
  EXPECT_EQ(FBase->Table<TXiRelationGroupeComposante>()->Lire(Composantes[0]).NumeroComposante, K);
  const std::vector<String> Lignes = FJournal.Lignes();
  const String Correspondances = u"IServiceRelationCoursServiceGEP.SupprimerCorrespondancesRessourcesLieesA " +
                                 IntToStr(Integer(TypeGenreRessource::PartieDivision)) + u" " +
                                 IntToStr(Integer(A)) + u" 0 0";
  EXPECT_NE(std::find(Lignes.begin(), Lignes.end(), Correspondances), Lignes.end());
}

// The partitions that have parts alternate between the two colours; an empty one keeps its own.
TEST_F(ServicesPartiesDeClasse, LesCouleursAlternentSurLesPartitionsQuiOntDesParties) {
  const Cardinal Q1 = Partition(u"1"), Q2 = Partition(u"2"), Q3 = Partition(u"3");
  ServicePartitions()->ModifierCouleurParties(Q2, 42);
  Partie(u"A", Q1);
  Partie(u"C", Q3);
  ServicePartitions()->MettreAJourCouleurDeClasse(FClasse);
  EXPECT_EQ(Partitions().Lire(Q1).CouleurParties, 0x800080);
  EXPECT_EQ(Partitions().Lire(Q2).CouleurParties, 42);
  EXPECT_EQ(Partitions().Lire(Q3).CouleurParties, 0xFFFF80);
  EXPECT_THROW(ServicePartitions()->MettreAJourCouleurDeClasse(0), EExceptionArticleInexistant);
}

// The Gaev flag: the partition's parts lose their sister links and are bound to the other
// partitions' parts; taken off, the links become free again.
TEST_F(ServicesPartiesDeClasse, LeDrapeauGaevReLieLesParties) {
  const Cardinal Q = Partition(u"Moitiés"), Options = Partition(u"Options");
  const Cardinal A = Partie(u"A", Q), B = Partie(u"B", Q), Latin = Partie(u"Latin", Options);
  ServiceLiens()->LierLesParties(A, B, false, true);
  ServicePartitions()->AffecterGAEVTableau({Q}, false);
  EXPECT_TRUE(Partitions().Lire(Q).Gaev);
  EXPECT_FALSE(Lien(A, B));
  EXPECT_FALSE(Lien(B, A));
  for (const Cardinal X : {A, B}) EXPECT_EQ(Lien(X, Latin), (std::pair{true, true}));
  ServicePartitions()->EnleverGAEVTableau({Q}, false);
  EXPECT_FALSE(Partitions().Lire(Q).Gaev);
  for (const Cardinal X : {A, B}) {
    EXPECT_EQ(Lien(X, Latin), (std::pair{false, true}));
    EXPECT_EQ(Lien(Latin, X), (std::pair{false, true}));
  }
}

// A group drawing a part of each class draws the other class's partition in: refused without
// forcing, nothing changed; forced, both partitions become Gaev, their sisters unlinked and their
// parts bound to the other partitions' parts.
TEST_F(ServicesPartiesDeClasse, LaPropagationGaevDemandeLeForcage) {
  const Cardinal Q = Partition(u"Moitiés"), Options = Partition(u"Options");
  const Cardinal A = Partie(u"A", Q), B = Partie(u"B", Q), Latin = Partie(u"Latin", Options);
  FClasse = FClasses[1];
  const Cardinal R = Partition(u"Moitiés"), Langues = Partition(u"Langues");
  const Cardinal C = Partie(u"C", R), D = Partie(u"D", R), Grec = Partie(u"Grec", Langues);
  ServiceLiens()->LierLesParties(A, B, false, true);
  ServiceLiens()->LierLesParties(C, D, false, true);
  GroupeDeParties(u"CHORALE", {A, C});
  const Integer Liens = LiensParties().NombreArticles();

  EXPECT_EQ(essai::MessageDe<EResultat>([&] { ServicePartitions()->AffecterGAEVTableau({Q}, false); }),
            u"Modification impossible");
  EXPECT_FALSE(Partitions().Lire(Q).Gaev);
  EXPECT_FALSE(Partitions().Lire(R).Gaev);
  EXPECT_EQ(LiensParties().NombreArticles(), Liens);
  EXPECT_EQ(Lien(A, Latin), (std::pair{false, true}));

  ServicePartitions()->AffecterGAEVTableau({Q}, true);
  EXPECT_TRUE(Partitions().Lire(Q).Gaev);
  EXPECT_TRUE(Partitions().Lire(R).Gaev);
  EXPECT_FALSE(Partitions().Lire(Options).Gaev);
  for (const auto& [X, Y] : {std::pair{A, B}, std::pair{C, D}}) {
    EXPECT_FALSE(Lien(X, Y));
    EXPECT_FALSE(Lien(Y, X));
  }
  for (const auto& [X, Autre] : {std::pair{A, Latin}, std::pair{B, Latin}, std::pair{C, Grec}, std::pair{D, Grec}}) {
    EXPECT_EQ(Lien(X, Autre), (std::pair{true, true}));
    EXPECT_EQ(Lien(Autre, X), (std::pair{true, true}));
  }
}

// Taking the flag off frees the links of the parts that share no student; a part sharing a
// student with the other partition's part stays bound to it, both ways.
TEST_F(ServicesPartiesDeClasse, EnleverGaevGardeLesLiensDesPartiesAuxElevesCommuns) {
  const Cardinal Q = Partition(u"Moitiés", true), Options = Partition(u"Options");
  const Cardinal A = Partie(u"A", Q), B = Partie(u"B", Q), Latin = Partie(u"Latin", Options);
  const Cardinal Eleve = 9001;
  Inscrire(Eleve, TypeGenreRessource::Classe, FClasse);
  Inscrire(Eleve, TypeGenreRessource::PartieDivision, A);
  Inscrire(Eleve, TypeGenreRessource::PartieDivision, Latin);
  ASSERT_EQ(Lien(A, Latin), (std::pair{true, true}));
  ServicePartitions()->EnleverGAEVTableau({Q}, false);
  EXPECT_FALSE(Partitions().Lire(Q).Gaev);
  EXPECT_EQ(Lien(A, Latin), (std::pair{true, true}));
  EXPECT_EQ(Lien(Latin, A), (std::pair{true, true}));
  EXPECT_EQ(Lien(B, Latin), (std::pair{false, true}));
  EXPECT_EQ(Lien(Latin, B), (std::pair{false, true}));
}

// A partition's deletion takes its parts, and the precision entries that imposed it impose none.
TEST_F(ServicesPartiesDeClasse, LaSuppressionDUnePartitionLibereLesPrecisions) {
  const Cardinal Q = Partition(u"Moitiés");
  const Cardinal A = Partie(u"A", Q), B = Partie(u"B", Q);
  TypeSaisiePrecision S{};
  S.Ident = 800;
  S.NumeroPartitionImposee = Q;
  const Cardinal Precision = FBase->Table<TXiSaisiePrecision>()->CreerArticleSansControle(S);
  ServicePartitions()->Supprimer(Q, false);
  EXPECT_FALSE(Partitions().ArticleExiste(Q));
  EXPECT_FALSE(Parties().ArticleExiste(A));
  EXPECT_FALSE(Parties().ArticleExiste(B));
  EXPECT_EQ(FBase->Table<TXiSaisiePrecision>()->Lire(Precision).NumeroPartitionImposee, 0u);
  EXPECT_THROW(ServicePartitions()->Supprimer(Q, false), EExceptionArticleInexistant);
}

// Linking twice updates both directions; a part with itself or with another class's is left.
TEST_F(ServicesPartiesDeClasse, LierLesPartiesDansLesDeuxSens) {
  const Cardinal A = Partie(u"A", Partition(u"1")), B = Partie(u"B", Partition(u"2"), false);
  const Cardinal Ailleurs = Partie(u"C", Partition(u"3", false, FClasses[1]), true, FClasses[1]);
  const Integer Avant = LiensParties().NombreArticles();
  ServiceLiens()->LierLesParties(A, B, true, false);
  EXPECT_EQ(Lien(A, B), (std::pair{true, false}));
  EXPECT_EQ(Lien(B, A), (std::pair{true, false}));
  ServiceLiens()->LierLesParties(B, A, false, true);
  EXPECT_EQ(Lien(A, B), (std::pair{false, true}));
  EXPECT_EQ(Lien(B, A), (std::pair{false, true}));
  ServiceLiens()->LierLesParties(A, A, true, true);
  ServiceLiens()->LierLesParties(A, Ailleurs, true, true);
  EXPECT_EQ(LiensParties().NombreArticles(), Avant + 2);
  EXPECT_THROW(ServiceLiens()->LierLesParties(A, 0, true, true), EExceptionArticleInexistant);
  Cardinal Seul = 0;
  ServiceLiens()->Supprimer(LiensParties().GetNumeroRelationParties(A, B));
  EXPECT_TRUE(Lien(B, A));
  ServiceLiens()->Creer(A, B, true, Seul);
  EXPECT_EQ(Lien(A, B), (std::pair{true, false}));
}

}  // namespace
}  // namespace test
}  // namespace qv
