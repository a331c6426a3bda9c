// What the tests of the competence framework's and the competence evaluations' services share: a
// school base with a year, its services registered (the students' results stood in over their
// tables), and articles made without checks: stages, pillars, elements, competences, sub-items,
// levels, classes with their students over the year, teaching services and evaluations.
#pragma once

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/assessment/ServicesElementsCompetences.h"
#include "school/services/assessment/ServicesEvaluationsCompetences.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/assessment/ServicesPaliersPiliers.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/assessment/ServicesResultatsCompetences.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {

// The meta-subjects' service lives with the teaching services: its pillar's change, on its table.
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceMetaMatiere)
class TMetaMatieresEssai : public TIServiceMetaMatiereNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceMetaMatiere)
 public:
  TMetaMatieresEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceMetaMatiereNonConstruit(AListe, ABase) {
    Recenser<IServiceMetaMatiere>(cMasqueServiceServeurSeul);
  }
  // The change goes through ModifierArticleVerifie, and the lambda touches the pillar number
  // alone, so the other fields of article N keep their values. Operations without an override here
  // stay those of TIServiceMetaMatiereNonConstruit.
  void ModifierPilierDeCompetence(Cardinal N, Cardinal APilier) override {
    ModifierArticleVerifie(TableDeBase<TXiMetaMatiere>(BaseXi()), N,
                           [&](TypeMetaMatiere& M) { M.NumeroPilierDeCompetence = APilier; });
  }
};

// Gives each test a fresh base, its services and two levels, since GoogleTest builds a new fixture
// per test. Data goes in by two routes: Article writes straight into a table, while Evaluation,
// Item, ItemSousItem, Resultat and EvaluationHistorique call the registered service, whose own
// rules then apply. The numbers returned are handed along, which sets the order of calls: pillar
// and stage, element, competence, sub-item on one side; class, service, evaluation, item, result
// on the other.
class ReferentielCompetences : public ::testing::Test {
 protected:
  // The year: 1 September 2025 to 30 June 2026.
  static constexpr TDateTime cDebutAnnee = 45901, cFinAnnee = 46203;

  ReferentielCompetences() {
    // The last day is passed before the first one, the reverse of the order in which the two
    // constants are declared.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cFinAnnee, cDebutAnnee);
    // The helpers that go through a service look it up in this same list, so the registrations
    // must be done before a test body calls them.
    Creer<TServiceEvaluation>(Liste(), FBase.get());
    Creer<TServiceEvaluationHistorique>(Liste(), FBase.get());
    Creer<TServiceRelationEvaluationSousItem>(Liste(), FBase.get());
    Creer<TServiceRelationEvaluationEleve>(Liste(), FBase.get());
    Creer<TServiceElementPilierDeCompetence>(Liste(), FBase.get());
    Creer<TServiceCompetence>(Liste(), FBase.get());
    Creer<TServiceSousItem>(Liste(), FBase.get());
    Creer<TServiceNiveauDAcquisition>(Liste(), FBase.get());
    Creer<TServiceRelationElevePilierDeCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationEleveCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationEleveElementPilier>(Liste(), FBase.get());
    Creer<TServiceRelationEleveSousItem>(Liste(), FBase.get());
    Creer<TServiceInfosBrevetEleve>(Liste(), FBase.get());
    Creer<TServicePalier>(Liste(), FBase.get());
    Creer<TServicePilierDeCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationPalierPilierDeCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationClassePilierDeCompetence>(Liste(), FBase.get());
    Creer<TMetaMatieresEssai>(Liste(), FBase.get());
    // The two levels are ordinary articles, so they use up the first idents of the counter; tests
    // name them through FAcquis and FNonAcquis rather than by number.
    FAcquis = Niveau(u"Acquis", 1, OCNDA_Acquis);
    FNonAcquis = Niveau(u"Non acquis", 2, OCNDA_NonAcquis);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // T is named by the caller and F is deduced from the lambda. AChanger fills the record, FIdent
  // goes along as the ident counter, and the number returned is what the other helpers take as a
  // parent.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  // The record comes back by value: a copy read before a service call does not show what the call
  // changed, so read again afterwards.
  template <class T>
  typename T::TEnregistrement Lire(Cardinal N) { return Table<T>().Lire(N); }

  Cardinal Niveau(const String& ALibelle, Integer AOrdre, TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return Article<TXiNiveauDAcquisition>([&](TypeNiveauDAcquisition& N) {
      N.Libelle = ALibelle;
      N.Ordre = AOrdre;
      N.OrigineCreation = AOrigine;
    });
  }
  // The code serves as the label too, so a test can recognise a stage by either field.
  Cardinal Palier(const String& ACode, Integer AOrdre) {
    return Article<TXiPalier>([&](TypePalier& P) {
      P.Code = ACode;
      P.Libelle = ACode;
      P.Ordre = AOrdre;
    });
  }
  Cardinal Pilier(const String& ACode, Integer AOrdre) {
    return Article<TXiPilierDeCompetence>([&](TypePilierDeCompetence& P) {
      P.Code = ACode;
      P.Libelle = ACode;
      P.Ordre = AOrdre;
    });
  }
  // Pillar and stage are two separate parents: the element hangs from the pillar and is also tied
  // to one stage, so both numbers have to be made first.
  Cardinal Element(Cardinal APilier, Cardinal APalier, Integer AOrdre) {
    return Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = APalier;
      E.Ordre = AOrdre;
    });
  }
  Cardinal Competence(Cardinal AElement, Integer AOrdre) {
    return Article<TXiCompetence>([&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = AElement;
      C.Ordre = AOrdre;
      // FIdent is read when the lambda runs, not when it is written, so the text follows the
      // counter and successive competences get different identifiers.
      C.IdCompetence = u"C" + IntToStr(Integer(FIdent + 1));
    });
  }
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre) {
    return Article<TXiSousItem>([&](TypeSousItem& S) {
      S.NumeroCompetence = ACompetence;
      S.Ordre = AOrdre;
      S.Libelle = u"S" + IntToStr(Integer(FIdent + 1));
      // Copied from the label, so it has to come after the line that sets it.
      S.IdSousItem = S.Libelle;
    });
  }
  // A class of that many students over the whole year.
  Cardinal Classe(const String& ANom, Integer AEleves, TCardinalDynArray* AListe = nullptr) {
    const Cardinal K = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = ANom; });
    // With ANom "6A" and AEleves 3, the students are 6A-0, 6A-1 and 6A-2, and seven articles are
    // made: the class, three students and three memberships. With 0 the class stays empty.
    for (Integer I = 0; I < AEleves; ++I) {
      const Cardinal E = Article<TXiEleve>([&](TypeEleve& R) { R.Nom = ANom + u"-" + IntToStr(I); });
      // Membership is an article of its own, dated from the first to the last day of the year;
      // without it the student would exist but belong to no class.
      Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
        R.GenreRessource = TypeGenreRessource::Classe;
        R.NumeroRessource = K;
        R.NumeroEleve = E;
        R.DateDebut = cDebutAnnee;
        R.DateFin = cFinAnnee;
      });
      // Numbers are appended and the list is not cleared, so one list passed for two classes
      // gathers the students of both, in order of creation. This is the way to get the students'
      // numbers, as the return value is the class.
      if (AListe) AListe->push_back(E);
    }
    return K;
  }
  // A subject service of the class in a subject of its own, a living language or not.
  Cardinal ServiceDe(Cardinal AClasse, bool ALangueVivante = false) {
    // The subject is made first because the service refers to it. Each call makes another one, so
    // two services of the same class never share a subject.
    const Cardinal M = Article<TXiMatiere>([&](TypeMatiere& R) {
      R.Libelle = u"M" + IntToStr(Integer(FIdent + 1));
      R.EstLVE = ALangueVivante;
    });
    return Article<TXiService>([&](TypeService& S) {
      S.NumeroMatiere = M;
      S.NumeroClasse = AClasse;
      // Read while the service is being made, after the subject has been created, so the value is
      // the counter's at that moment and not the one the subject saw.
      S.IdentServicePere = FIdent + 1;
    });
  }
  Cardinal Professeur() {
    return Article<TXiProfesseur>([&](TypeProfesseur& P) { P.Nom = u"P" + IntToStr(Integer(FIdent + 1)); });
  }
  // A teacher's evaluation on the service, validated on ADate, through the service.
  Cardinal Evaluation(Cardinal AService, TDateTime ADate = 46000) {
    Cardinal N = 0;
    // Professeur() makes a new teacher at each call, so two evaluations on one service have
    // different authors. N receives the number, which the validation call below needs.
    GetServiceEvaluation(Liste())->CreerDeProfesseur(tGI_Professeur, Professeur(), AService, u"Évaluation", N);
    GetServiceEvaluation(Liste())->ModifierDateValidation(N, ADate);
    return N;
  }
  Cardinal Item(Cardinal AEvaluation, Cardinal ACompetence, TypeGenreEvaluation AGenre = tGE_Evaluation) {
    Cardinal N = 0;
    // The item returned is what Resultat expects, not the competence's number. AGenre must match
    // the kind of evaluation that AEvaluation designates, as the two are passed together.
    GetServiceRelationEvaluationSousItem(Liste())->CreerAvecCompetence(AGenre, AEvaluation, ACompetence, N);
    return N;
  }
  Cardinal ItemSousItem(Cardinal AEvaluation, Cardinal ASousItem, TypeGenreEvaluation AGenre = tGE_Evaluation) {
    Cardinal N = 0;
    GetServiceRelationEvaluationSousItem(Liste())->CreerAvecSousItem(AGenre, AEvaluation, ASousItem, N);
    return N;
  }
  Cardinal Resultat(Cardinal AItem, Cardinal AEleve, Cardinal ANiveau) {
    Cardinal N = 0;
    // The date is fixed at 46000, 9 December 2025, the same day as the default validation date of
    // Evaluation. An evaluation given another ADate still gets results dated 46000.
    GetServiceRelationEvaluationEleve(Liste())->Creer(AItem, AEleve, ANiveau, 46000, N);
    return N;
  }
  Cardinal EvaluationHistorique() {
    const Cardinal M = Article<TXiMatiere>([&](TypeMatiere& R) { R.Libelle = u"H" + IntToStr(Integer(FIdent + 1)); });
    const Cardinal N = Article<TXiNiveau>([&](TypeNiveau& R) { R.Libelle = u"N" + IntToStr(Integer(FIdent + 1)); });
    const Cardinal P = Professeur();
    TypeEvaluationHistorique H;
    // The table's initial values go in first; called later, this could overwrite the fields set
    // below.
    Table<TXiEvaluationHistorique>().InitialiserContenu(H);
    H.GenreIndividu = tGI_Professeur;
    H.NumeroIndividu = P;
    H.NumeroMatiere = M;
    H.NumeroNiveau = N;
    H.IdentifiantGUID = NouveauGUID();
    Cardinal E = 0;
    GetServiceEvaluationHistorique(Liste())->CreerSurModele(H, E);
    return E;
  }
  // A student's relation with the pillar at the stage (service 0), at that level.
  Cardinal RelationEleve(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal ANiveau = 0) {
    // Returns the number that the three result helpers below take as ARelation, so it is called
    // before them. Left at 0, ANiveau names none of the levels made here.
    return Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = AEleve;
      R.NumeroPilierDeCompetence = APilier;
      R.NumeroPalier = APalier;
      R.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  Cardinal ResultatCompetence(Cardinal AEleve, Cardinal ACompetence, Cardinal ARelation, Cardinal ANiveau = 0) {
    return Article<TXiRelationEleveCompetence>([&](TypeRelationEleveCompetence& R) {
      R.NumeroEleve = AEleve;
      R.NumeroCompetence = ACompetence;
      // Nothing here compares the two, so the caller must pass the relation made for this same
      // student.
      R.NumeroRelationElevePilier = ARelation;
      R.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  Cardinal ResultatSousItem(Cardinal AEleve, Cardinal ASousItem, Cardinal ARelation, Cardinal ANiveau = 0) {
    return Article<TXiRelationEleveSousItem>([&](TypeRelationEleveSousItem& R) {
      R.NumeroEleve = AEleve;
      R.NumeroSousItem = ASousItem;
      R.NumeroRelationElevePilier = ARelation;
      R.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  Cardinal ResultatElement(Cardinal AEleve, Cardinal AElement, Cardinal ARelation, Cardinal ANiveau = 0) {
    return Article<TXiRelationEleveElementPilier>([&](TypeRelationEleveElementPilier& R) {
      R.NumeroEleve = AEleve;
      R.NumeroElementPilier = AElement;
      R.NumeroRelationElevePilier = ARelation;
      R.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  // The orders of those articles of T, in their order.
  template <class T>
  std::vector<Integer> Ordres(const TCardinalDynArray& ANumeros) {
    std::vector<Integer> R;
    // Reads follow ANumeros, not the stored order: if articles a and b of orders 1 and 2 are
    // exchanged, the list {a, b} gives {2, 1}.
    for (const Cardinal N : ANumeros) R.push_back(Lire<T>(N).Ordre);
    return R;
  }
  static TGUID NouveauGUID() {
    // Static, so the count runs on through the tests of the process instead of restarting with
    // each fixture. The first GUID has D1 0x5A000001, the next 0x5A000002, the other fields
    // staying zero.
    static Cardinal Compte = 0;
    TGUID G{};
    G.D1 = 0x5A000000 + ++Compte;
    return G;
  }

  // Declared before FEnvironnement, which takes its pointer: members are built in this order and
  // destroyed in reverse, so the base outlives the services' environment.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  // The articles made without checks take idents from 10000, clear of those the tables give.
  Cardinal FIdent = 10000, FAcquis = 0, FNonAcquis = 0;
};

// The clock at that day for the life of the object, then the one before.
class THorlogeEssai {
 public:
  // DefinirHorloge installs the new clock and hands back the former one, kept in FAvant. The half
  // day sets the time to noon: 46000 gives 46000.5. AJour is captured by value because the clock
  // is called after the constructor has returned.
  explicit THorlogeEssai(TDateTime AJour) : FAvant(DefinirHorloge([AJour] { return AJour + 0.5; })) {}
  // Objects nested in scopes are destroyed in reverse order, so each puts back the clock it found.
  ~THorlogeEssai() { DefinirHorloge(std::move(FAvant)); }

 private:
  THorloge FAvant;
};

}  // namespace test
}  // namespace qv
