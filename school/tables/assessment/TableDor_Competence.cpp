/*
 * Answers questions about competences, mostly by way of their element: the pillar, the rights to
 * modify or delete and the proposed code are all read through FElements. A pillar's competences
 * are gathered element by element.
 */
#include "school/tables/assessment/TableDor_Competence.h"

#include "core/base/Chaines.h"
#include "core/systeme/QVFactoryGUID.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"

namespace qv {

bool CompetencesEgales(const TypeCompetence& A, const TypeCompetence& B) {
  return A.Ident == B.Ident && A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
         A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
         A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
}

TypeModeIndexation TXiCompetence::ModeIndexationIdLPC(const TypeCompetence& ACompetence) const {
  // Several competences may lack the identifier, and under a unique mode their empty keys would
  // collide.
  return ACompetence.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

Cardinal TXiCompetence::GetNumeroCompetenceDIdLPC(const String& AIdLPC) const {
  TypeCompetence LCle{};
  LCle.IdLPC = AIdLPC;
  return NumeroDeCleFiltree(FIndexIdLPC, LCle);
}

TCardinalDynArray TXiCompetence::GetListeCompetencesDePilier(Cardinal APilier, Cardinal APalier) const {
  TCardinalDynArray L;
  // Elements with a negative place are dropped by GetListeElementsDePilier, so their competences
  // do not appear here either.
  for (const Cardinal Element : FElements->GetListeElementsDePilier(APilier, APalier))
    for (const Cardinal N : GetListeCompetencesDElement(Element)) L.push_back(N);
  return L;
}

Integer TXiCompetence::GetDernierOrdreCompetence(Cardinal AElement) const {
  const TCardinalDynArray L = GetListeCompetencesDElement(AElement);
  // The list is ordered by place, so its last entry has the highest. A result of 0 does not prove
  // the element is empty: its last competence may be at place 0.
  return L.empty() ? 0 : Lire(L.back()).Ordre;
}

String TXiCompetence::GetCodeReferenceCompetenceParDefaut(Cardinal AElement) const {
  // With element code "D1" and a counter at 41 this gives "D1.42". The counter is only read, so
  // nothing is reserved by the call.
  return FElements->Lire(AElement).CodeReference + u"." + IntToStr(CompteurIdent() + 1);
}

String TXiCompetence::GetIdCompetenceParDefaut() { return TQVFactoryGUID::CreateGUID(); }

Cardinal TXiCompetence::GetNumeroPilierDeCompetence(Cardinal ACompetence) const {
  TypeCompetence C{};
  TypeElementPilierDeCompetence E{};
  // The order matters: C must be filled before its element number is used. A competence whose
  // element is missing also gives 0.
  if (!LireArticle(ACompetence, C) || !FElements->LireArticle(C.NumeroElementPilierDeCompetence, E)) return 0;
  return E.NumeroPilierDeCompetence;
}

bool TXiCompetence::EstModifiable(Cardinal ANumero) {
  return FElements->EstModifiable(Lire(ANumero).NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(Cardinal ANumero) {
  return FElements->EstSupprimable(Lire(ANumero).NumeroElementPilierDeCompetence);
}

}  // namespace qv
