#include "school/services/people/VltRelationEleveResponsable.h"

#include <algorithm>
#include <set>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltResponsable.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

TXiRelationEleveResponsable* TableLiens(Integer ABase = -1) { return TableCourante<TXiRelationEleveResponsable>(ABase); }

// The guardians of the student's relations (by legal rank, then number) that AGarder accepts.
template <class F>
TCardinalDynArray ResponsablesDEleveSi(Cardinal ANumeroEleve, F&& AGarder) {
  TCardinalDynArray R;
  TXiRelationEleveResponsable* L = TableLiens();
  if (!L) return R;
  for (Cardinal N : L->GetListeRelationsResponsablesLegaux(ANumeroEleve)) {
    const TypeRelationEleveResponsable A = L->Lire(N);
    if (AGarder(A)) R.push_back(A.NumeroResponsable);
  }
  return R;
}

// The students of the class over the school year, ascending.
TCardinalDynArray ElevesDeClasse(Cardinal ANumeroClasse) {
  TCardinalDynArray R;
  if (auto* T = TableCourante<TXiRelationRessourceEleve>())
    R = T->ElevesDeRessource(ANumeroClasse, Classe).GetTableau();
  return R;
}

void AjouterSiAbsent(TCardinalDynArray& AListe, Cardinal A) {
  if (std::find(AListe.begin(), AListe.end(), A) == AListe.end()) AListe.push_back(A);
}

// Some relation of the guardian (to a student of AEleves only, when given) has parents' space
// access.
bool AAccesNet(Cardinal AResponsable, const TCardinalDynArray* AEleves) {
  TXiRelationEleveResponsable* L = TableLiens();
  if (!L) return false;
  for (Cardinal N : L->GetListeRelationsDeResponsable(AResponsable)) {
    const TypeRelationEleveResponsable A = L->Lire(N);
    if (A.AccesEspaceParents &&
        (!AEleves || std::find(AEleves->begin(), AEleves->end(), A.NumeroEleve) != AEleves->end()))
      return true;
  }
  return false;
}

}  // namespace

Cardinal TRelationEleveResponsable::GetArticleNumero(Integer A_IBase, Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
  TXiRelationEleveResponsable* L = TableLiens(A_IBase);
  return L ? L->GetNumeroRelation(ANumeroEleve, ANumeroResponsable) : 0;
}

Cardinal TRelationEleveResponsable::GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
  return GetArticleNumero(-1, ANumeroEleve, ANumeroResponsable);
}

bool TRelationEleveResponsable::GetArticle(Cardinal ANumero, TypeRelationEleveResponsable& AArticle) {
  TXiRelationEleveResponsable* L = TableLiens();
  if (L) return L->LireArticle(ANumero, AArticle);
  AArticle = TypeRelationEleveResponsable{};
  return false;
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleve(Cardinal ANumeroEleve) {
  return ResponsablesDEleveSi(ANumeroEleve, [](const TypeRelationEleveResponsable&) { return true; });
}

Integer TListeRelationEleveResponsable::GetNombreResponsablesDEleve(Cardinal ANumeroEleve) {
  return static_cast<Integer>(GetListeResponsablesDEleve(ANumeroEleve).size());
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeArticlesDEleveEtResponsableLegal(Cardinal ANumeroEleve,
                                                                                            Cardinal AResponsableLegal) {
  TCardinalDynArray R;
  if (TXiRelationEleveResponsable* L = TableLiens())
    for (Cardinal N : L->GetListeRelationsResponsablesLegaux(ANumeroEleve))
      if (L->Lire(N).ResponsableLegal == AResponsableLegal) R.push_back(N);
  return R;
}

Cardinal TListeRelationEleveResponsable::GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal) {
  const TCardinalDynArray L = GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, AResponsableLegal);
  return L.empty() ? 0 : L.back();
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableLegal(Cardinal ANumeroEleve,
                                                                                                Cardinal AResponsableLegal) {
  return ResponsablesDEleveSi(ANumeroEleve,
                              [&](const TypeRelationEleveResponsable& A) { return A.ResponsableLegal == AResponsableLegal; });
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireInfosEleve(Cardinal ANumeroEleve) {
  return ResponsablesDEleveSi(ANumeroEleve, [](const TypeRelationEleveResponsable& A) { return A.DestinataireInfosEleve; });
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireBulletin(Cardinal ANumeroEleve) {
  return ResponsablesDEleveSi(ANumeroEleve, [](const TypeRelationEleveResponsable& A) { return A.DestinataireBulletin; });
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableAccesEspaceParents(
    Cardinal ANumeroEleve) {
  return ResponsablesDEleveSi(ANumeroEleve, [](const TypeRelationEleveResponsable& A) { return A.AccesEspaceParents; });
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(Cardinal ANumeroEleve) {
  TCardinalDynArray R;
  for (Cardinal Rang : {1u, 2u, 0u})
    for (Cardinal N : GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, Rang)) R.push_back(N);
  return R;
}

Cardinal TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(Cardinal ANumeroEleve) {
  const TCardinalDynArray L = GetListeResponsablesDEleveOrderByRespLegal(ANumeroEleve);
  return L.empty() ? 0 : L.front();
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeArticlesDeResponsable(Cardinal ANumeroResponsable,
                                                                                bool AUniquementSiAcces) {
  TCardinalDynArray R;
  if (TXiRelationEleveResponsable* L = TableLiens())
    for (Cardinal N : L->GetListeRelationsDeResponsable(ANumeroResponsable))
      if (!AUniquementSiAcces || L->Lire(N).AccesEspaceParents) R.push_back(N);
  return R;
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeElevesDeResponsable(Cardinal ANumeroResponsable,
                                                                              bool AUniquementSiAcces) {
  TCardinalDynArray R;
  if (TXiRelationEleveResponsable* L = TableLiens())
    for (Cardinal N : GetListeArticlesDeResponsable(ANumeroResponsable, AUniquementSiAcces))
      R.push_back(L->Lire(N).NumeroEleve);
  return R;
}

Integer TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(Cardinal ANumeroResponsable) {
  TXiRelationEleveResponsable* L = TableLiens();
  return L ? L->GetNombreElevesDeResponsable(ANumeroResponsable) : 0;
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse) {
  return GetListeResponsablesExtraitDeCLasse(ANumeroClasse, false);
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse,
                                                                                      bool AResponsableLegal1) {
  return GetListeResponsablesExtraitDeCLasse(ANumeroClasse, AResponsableLegal1 ? ER_1erLegal : ER_Tous, false, false);
}

TCardinalDynArray TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse,
                                                                                      TypeExtractionResp ATypeExtraction,
                                                                                      bool QueAccesNet, bool AvecExtraction) {
  if (AvecExtraction) TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(true);
  TCardinalDynArray Candidats;
  const TCardinalDynArray Eleves = ANumeroClasse != 0 ? ElevesDeClasse(ANumeroClasse) : TCardinalDynArray{};
  if (ANumeroClasse != 0) {
    for (Cardinal E : Eleves) {
      TCardinalDynArray Du;
      switch (ATypeExtraction) {
        case ER_Tous: Du = GetListeResponsablesDEleve(E); break;
        case ER_Legaux:
          Du = GetListeResponsablesDEleveEtResponsableLegal(E, 1);
          for (Cardinal R : GetListeResponsablesDEleveEtResponsableLegal(E, 2)) Du.push_back(R);
          break;
        case ER_1erLegal: Du = GetListeResponsablesDEleveEtResponsableLegal(E, 1); break;
        case ER_2emeLegal: Du = GetListeResponsablesDEleveEtResponsableLegal(E, 2); break;
        case ER_Autres: Du = GetListeResponsablesDEleveEtResponsableLegal(E, 0); break;
        case ER_EspaceParents: Du = GetListeResponsablesDEleveEtResponsableAccesEspaceParents(E); break;
      }
      for (Cardinal R : Du)
        if (TGestionExtractionResponsable::EstExtrait(R)) AjouterSiAbsent(Candidats, R);
    }
  } else {
    for (Cardinal R : TListeResponsable::GetListeArticleExtraitEtNomsASC()) {
      bool Garde = true;
      switch (ATypeExtraction) {
        case ER_Tous: break;
        case ER_Legaux: Garde = TGestionResponsable::EstResponsableLegal1(R) || TGestionResponsable::EstResponsableLegal2(R); break;
        case ER_1erLegal: Garde = TGestionResponsable::EstResponsableLegal1(R); break;
        case ER_2emeLegal: Garde = TGestionResponsable::EstResponsableLegal2(R); break;
        case ER_Autres: Garde = TGestionResponsable::EstResponsableLegalAutre(R); break;
        case ER_EspaceParents: Garde = TGestionResponsable::EstResponsableAccesParent(R); break;
      }
      if (Garde) Candidats.push_back(R);
    }
  }
  TCardinalDynArray Resultat;
  for (Cardinal R : Candidats)
    if (!QueAccesNet || AAccesNet(R, ANumeroClasse != 0 ? &Eleves : nullptr)) Resultat.push_back(R);
  if (AvecExtraction) TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(Candidats, true);
  return Resultat;
}

Cardinal TGestionRelationEleveResponsable::ResponsableLegal(Cardinal ANumero) {
  TypeRelationEleveResponsable A;
  return GetArticle(ANumero, A) ? A.ResponsableLegal : 0;
}

bool TGestionRelationEleveResponsable::LEleveAAuMoinsUnResponsable(Cardinal ANumeroEleve) {
  return TListeRelationEleveResponsable::GetNombreResponsablesDEleve(ANumeroEleve) > 0;
}

Integer TGestionRelationEleveResponsable::GetTableauResponsablesDElevePourExportSconet(bool, TCardinalDynArray& ATableau) {
  std::set<Cardinal> R;
  TXiRelationEleveResponsable* L = TableLiens();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (L && Eleves) {
    TypeParcoursXi P;
    Eleves->InitialiserParcours(P);
    while (Eleves->Suivant(P))
      for (Cardinal Rang : {1u, 2u}) {
        const TCardinalDynArray Du = TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableLegal(P.FNumero, Rang);
        if (!Du.empty()) R.insert(Du.front());
      }
  }
  ATableau.assign(R.begin(), R.end());
  return static_cast<Integer>(ATableau.size());
}

bool CreerRelationEleveResponsable(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, Cardinal AResponsableLegal,
                                   Cardinal& ANumero) {
  ANumero = 0;
  TXiRelationEleveResponsable* L = TableLiens();
  return AppelServiceVlt<IServiceRelationEleveResponsable>([&](IServiceRelationEleveResponsable& S) {
           S.Creer(ANumeroEleve, ANumeroResponsable, AResponsableLegal, ANumero);
         }) &&
         L && L->ArticleExiste(ANumero);
}

#define QV_ENVELOPPE_RELATION_(Nom, Operation, Type)                                       \
  bool Nom(Cardinal ANumero, Type AValeur) {                                               \
    return AppelServiceVlt<IServiceRelationEleveResponsable>(                              \
        [&](IServiceRelationEleveResponsable& S) { S.Operation(ANumero, AValeur); });     \
  }
QV_ENVELOPPE_RELATION_(ModifierDestinataireBulletinRelation, ModifierDestinataireBulletin, bool)
QV_ENVELOPPE_RELATION_(ModifierDestinataireInfosEleveRelation, ModifierDestinataireInfosEleve, bool)
QV_ENVELOPPE_RELATION_(ModifierDestinataireInfosProfesseurRelation, ModifierDestinataireInfosProfesseur, bool)
QV_ENVELOPPE_RELATION_(ModifierDestinataireInfosRencontreRelation, ModifierDestinataireInfosRencontre, bool)
QV_ENVELOPPE_RELATION_(ModifierLienParenteRelationEleveResponsable, ModifierLienParente, Cardinal)
QV_ENVELOPPE_RELATION_(ModifierResponsableLegalRelation, ModifierResponsableLegal, Cardinal)
QV_ENVELOPPE_RELATION_(ModifierResponsableRelation, ModifierResponsable, Cardinal)
#undef QV_ENVELOPPE_RELATION_

bool SupprimerRelationEleveResponsable(Cardinal ANumero) {
  return AppelServiceVlt<IServiceRelationEleveResponsable>(
      [&](IServiceRelationEleveResponsable& S) { S.Supprimer(ANumero); });
}

}  // namespace qv
