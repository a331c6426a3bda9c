/*
 * Converts students' competence results, turning the stored evaluation of older layouts into a
 * level number and attaching each result to the student's result on a pillar. Below 12 a record
 * also passes through converters shared in the base's dictionary: one supplies pillar results,
 * another memorises the evaluations. Students, competences and pillar results must therefore be
 * read before these records. Instancier registers the memorising converter ahead of the reading.
 */
#include "school/stored/assessment/NetTableDor_RelationEleveCompetence.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/stored/assessment/NetTableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SDoublonRelationEleveCompetence, u"Conversion RelationEleveCompetence Avant P12 => doublon d'article possible")

void TNetRelationEleveCompetence::ConvertirNetEnXi(const TypeNetRelationEleveCompetence& N, TypeRelationEleveCompetence& X,
                                                   TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The author is handled apart from the field copy, and EcrireAuteurResultat is its counterpart
  // when writing.
  LireAuteurResultat(*this, N, X, AErreur);
}

void TNetRelationEleveCompetence::ConvertirXiEnNet(const TypeRelationEleveCompetence& X, TypeNetRelationEleveCompetence& N,
                                                   TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  EcrireAuteurResultat(*this, X, N, AErreur);
}

void TNetRelationEleveCompetenceAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEleveCompetenceAvantDorvan& N,
                                                              TypeRelationEleveCompetence& X, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(GetBaseXi(), N.Evaluation);
  // No author is read from this layout, so the result gets the administrative kind with individual
  // number 0.
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
}

// Below 12: the period's level kept by the results' converter; below 11 the pillar result is the
// student's on the competence's pillar (for "LVE-A2" his first one, from the base's map).
template <class TNet>
void ConvertirRelationEleveCompetenceAvant12(TNetXiDor& T, const TNet& N, TypeRelationEleveCompetence& X,
                                             TRef<IErreur>& E, Integer) {
  // Resolved at compile time, so that each instantiation uses only the fields its own stored
  // layout has.
  constexpr bool Avant11 = std::is_same_v<TNet, TypeNetRelationEleveCompetenceVLTAvant11_0_0>;
  TDictionnaireConvertisseurs* D = T.GetConvertisseurs();
  // Remembers whether the record arrived without an error, before the lookups below can set one.
  const bool SansErreurAvant = !E;
  X.Ident = N.Ident;
  X.NumeroEleve = T.IdentVersNumero<TXiEleve>(N.IdentEleve, true, E, u"IdentEleve", N.Ident);
  X.NumeroCompetence = T.IdentVersNumero<TXiCompetence>(N.IdentCompetence, true, E, u"IdentCompetence", N.Ident);
  X.DateEvaluation = N.DateEvaluation;
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
  // Looked up as optional, unlike the student and the competence; the period goes to the converter
  // below and not into X.
  const Cardinal Periode = T.IdentVersNumero<TXiPeriodeNotation>(N.IdentPeriode, false, E);
  // Only the low byte of the evaluation counts: 0x0103 is read as 3.
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(T.GetBaseXi(), N.Evaluation & 0xFFu);
  if constexpr (Avant11) {
    X.Importee = false;
    const auto* Competences = T.TableDeBase<TXiCompetence>();
    const auto* Elements = T.TableDeBase<TXiElementPilierDeCompetence>();
    const auto* Piliers = T.TableDeBase<TXiPilierDeCompetence>();
    // Follows competence, then element, then pillar, and stays 0 as soon as one link of that chain
    // is missing.
    Cardinal Pilier = 0;
    if (Competences && Elements && X.NumeroCompetence && Competences->ArticleExiste(X.NumeroCompetence)) {
      const Cardinal Element = Competences->Lire(X.NumeroCompetence).NumeroElementPilierDeCompetence;
      if (Element && Elements->ArticleExiste(Element)) Pilier = Elements->Lire(Element).NumeroPilierDeCompetence;
    }
    const auto* Lve = ConvertisseurAvantDorvan<TCorrespondanceEleveRelationLVE>(D, CNomCorrespondanceEleveRelationLVE);
    // The test on 0 keeps an unresolved pillar from being taken for "LVE-A2" when that pillar does
    // not exist either. For "LVE-A2" the result comes from the map, or is 0 when the base has no
    // map.
    X.NumeroRelationElevePilier = Piliers && Pilier != 0 && Pilier == Piliers->ChercherParCode(u"LVE-A2", true)
                                      ? (Lve ? Lve->NumeroRelationLVEDeLEleve(X.NumeroEleve) : 0)
                                      : NumeroRelationDeLElevePourLePilier(T.GetBaseXi(), X.NumeroEleve, Pilier);
  } else {
    X.Importee = N.Importee;
    // Two steps are needed: the stored ident is first translated into the ident of the new pillar
    // result, and only that one can be turned into a number. Without a dictionary the ident is 0.
    const Cardinal Ident = D ? D->Translater(CNomTranslateurRelationElevePilier, N.IdentRelationElevePilier) : 0;
    X.NumeroRelationElevePilier =
        T.IdentVersNumero<TXiRelationElevePilierDeCompetence>(Ident, true, E, u"IdentRelationElevePilier", N.Ident);
  }
  // A record in error, on arrival or since, is neither memorised nor compared with the existing
  // results.
  if (!SansErreurAvant || E) return;
  // Must come before the duplicate check, which may throw. The period is not part of the key
  // checked there, so two evaluations of the same student, competence and pillar result in
  // different periods collide: the second is refused, but its level has already been memorised.
  if (auto* C = ConvertisseurAvantDorvan<TConvertisseurEleveCompetenceAvantVlt12>(D, CNomConvertisseurEleveCompetence))
    C->MemoriserEvaluation(X.NumeroEleve, X.NumeroCompetence, X.NumeroNiveauDAcquisition, Periode,
                           X.NumeroRelationElevePilier);
  const auto* Resultats = T.TableDeBase<TXiRelationEleveCompetence>();
  // Refuses the record by an exception; the result read first stays in the table.
  if (Resultats && Resultats->GetNumeroRelation(X.NumeroEleve, X.NumeroCompetence, X.NumeroRelationElevePilier) != 0)
    throw EExceptionDeserialisationArticle(TRef<IResultat>(NouvelleErreur(Texte(SDoublonRelationEleveCompetence))));
}

QV_CONVERSIONS_RelationEleveCompetence

TNetXi* TInstanciateurRelationEleveCompetence::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  // Limited to PQV_VELTRAC bases below 12, the ones whose results need memorising. The Get test
  // avoids replacing a converter that may already hold evaluations.
  if (D && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})) &&
      !D->Get(CNomConvertisseurEleveCompetence))
    D->AjouterTranslateur(CNomConvertisseurEleveCompetence,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurEleveCompetenceAvantVlt12>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVECOMPETENCE, &TInstanciateurRelationEleveCompetence::Instancier)

}  // namespace qv
