// What the tests of the competence framework's and the competence evaluations' services share: a
// school base with a year, its services registered (the students' results stood in over their
// tables), and articles made without checks: stages, pillars, elements, competences, sub-items,
// levels, classes with their students over the year, teaching services and evaluations.
#pragma once

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesEvaluationsCompetences.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {

class ReferentielCompetences : public ::testing::Test {
 protected:
  // The year: 1 September 2025 to 30 June 2026.
  static constexpr TDateTime cDebutAnnee = 45901, cFinAnnee = 46203;

  ReferentielCompetences() {
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cFinAnnee, cDebutAnnee);
    Creer<TServiceEvaluation>(Liste(), FBase.get());
    Creer<TServiceEvaluationHistorique>(Liste(), FBase.get());
    Creer<TServiceRelationEvaluationSousItem>(Liste(), FBase.get());
    Creer<TServiceRelationEvaluationEleve>(Liste(), FBase.get());
    FAcquis = Niveau(u"Acquis", 1, OCNDA_Acquis);
    FNonAcquis = Niveau(u"Non acquis", 2, OCNDA_NonAcquis);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  template <class T>
  typename T::TEnregistrement Lire(Cardinal N) { return Table<T>().Lire(N); }

  Cardinal Niveau(const String& ALibelle, Integer AOrdre, TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return Article<TXiNiveauDAcquisition>([&](TypeNiveauDAcquisition& N) {
      N.Libelle = ALibelle;
      N.Ordre = AOrdre;
      N.OrigineCreation = AOrigine;
    });
  }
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
      C.IdCompetence = u"C" + IntToStr(Integer(FIdent + 1));
    });
  }
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre) {
    return Article<TXiSousItem>([&](TypeSousItem& S) {
      S.NumeroCompetence = ACompetence;
      S.Ordre = AOrdre;
      S.Libelle = u"S" + IntToStr(Integer(FIdent + 1));
      S.IdSousItem = S.Libelle;
    });
  }
  // A class of that many students over the whole year.
  Cardinal Classe(const String& ANom, Integer AEleves, TCardinalDynArray* AListe = nullptr) {
    const Cardinal K = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = ANom; });
    for (Integer I = 0; I < AEleves; ++I) {
      const Cardinal E = Article<TXiEleve>([&](TypeEleve& R) { R.Nom = ANom + u"-" + IntToStr(I); });
      Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
        R.GenreRessource = TypeGenreRessource::Classe;
        R.NumeroRessource = K;
        R.NumeroEleve = E;
        R.DateDebut = cDebutAnnee;
        R.DateFin = cFinAnnee;
      });
      if (AListe) AListe->push_back(E);
    }
    return K;
  }
  Cardinal ServiceDe(Cardinal AClasse) {
    const Cardinal M = Article<TXiMatiere>([&](TypeMatiere& R) { R.Libelle = u"M" + IntToStr(Integer(FIdent + 1)); });
    return Article<TXiService>([&](TypeService& S) {
      S.NumeroMatiere = M;
      S.NumeroClasse = AClasse;
      S.IdentServicePere = FIdent + 1;
    });
  }
  Cardinal Professeur() {
    return Article<TXiProfesseur>([&](TypeProfesseur& P) { P.Nom = u"P" + IntToStr(Integer(FIdent + 1)); });
  }
  // A teacher's evaluation on the service, validated on ADate, through the service.
  Cardinal Evaluation(Cardinal AService, TDateTime ADate = 46000) {
    Cardinal N = 0;
    GetServiceEvaluation(Liste())->CreerDeProfesseur(tGI_Professeur, Professeur(), AService, u"Évaluation", N);
    GetServiceEvaluation(Liste())->ModifierDateValidation(N, ADate);
    return N;
  }
  Cardinal Item(Cardinal AEvaluation, Cardinal ACompetence, TypeGenreEvaluation AGenre = tGE_Evaluation) {
    Cardinal N = 0;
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
    GetServiceRelationEvaluationEleve(Liste())->Creer(AItem, AEleve, ANiveau, 46000, N);
    return N;
  }
  Cardinal EvaluationHistorique() {
    const Cardinal M = Article<TXiMatiere>([&](TypeMatiere& R) { R.Libelle = u"H" + IntToStr(Integer(FIdent + 1)); });
    const Cardinal N = Article<TXiNiveau>([&](TypeNiveau& R) { R.Libelle = u"N" + IntToStr(Integer(FIdent + 1)); });
    const Cardinal P = Professeur();
    TypeEvaluationHistorique H;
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
  static TGUID NouveauGUID() {
    static Cardinal Compte = 0;
    TGUID G{};
    G.D1 = 0x5A000000 + ++Compte;
    return G;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FAcquis = 0, FNonAcquis = 0;
};

// The clock at that day for the life of the object, then the one before.
class THorlogeEssai {
 public:
  explicit THorlogeEssai(TDateTime AJour) : FAvant(DefinirHorloge([AJour] { return AJour + 0.5; })) {}
  ~THorlogeEssai() { DefinirHorloge(std::move(FAvant)); }

 private:
  THorloge FAvant;
};

}  // namespace test
}  // namespace qv
