#include "school/services/people/DetailsResponsablesEleve.h"

#include <algorithm>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"

namespace qv {

namespace {

Cardinal Premier(const TCardinalDynArray& L, size_t I = 0) { return I < L.size() ? L[I] : 0; }

}  // namespace

void TDetailsResponsableDEleve::ReInitialisation(Cardinal ANumeroEleve) {
  FNumeroEleve = ANumeroEleve;
  LireResponsables();
}

void TDetailsResponsableDEleve::LireResponsables() {
  FNumeroRespLegal1 = FNumeroRespLegal2 = FNumeroContact1 = FNumeroContact2 = FNumeroContact3 = 0;
  FListeAutresResponsables.clear();
  if (FNumeroEleve == 0) return;
  using L = TListeRelationEleveResponsable;
  FNumeroRespLegal1 = Premier(L::GetListeResponsablesDEleveEtResponsableLegal(FNumeroEleve, 1));
  FNumeroRespLegal2 = Premier(L::GetListeResponsablesDEleveEtResponsableLegal(FNumeroEleve, 2));
  FListeAutresResponsables = L::GetListeResponsablesDEleveEtResponsableLegal(FNumeroEleve, 0);
  FNumeroContact1 = Premier(FListeAutresResponsables, 0);
  FNumeroContact2 = Premier(FListeAutresResponsables, 1);
  FNumeroContact3 = Premier(FListeAutresResponsables, 2);
  std::sort(FListeAutresResponsables.begin(), FListeAutresResponsables.end());
}

Cardinal TDetailsResponsableDEleve::GetNoResponsableLegal(Integer AIndice) const {
  if (AIndice == 1) return FNumeroRespLegal1;
  if (AIndice == 2) return FNumeroRespLegal2;
  if (AIndice < 3 || AIndice - 3 >= GetNombreAutresResponsables()) return 0;
  return FListeAutresResponsables[static_cast<size_t>(AIndice - 3)];
}

Cardinal TDetailsResponsableDEleve::GetNoResponsableSuivant(Integer& AIndice) const {
  if (AIndice <= 1) {
    AIndice = 2;
    if (FNumeroRespLegal1 != 0) return FNumeroRespLegal1;
  }
  if (AIndice == 2) {
    AIndice = 3;
    if (FNumeroRespLegal2 != 0) return FNumeroRespLegal2;
  }
  const Cardinal R = GetNoResponsableLegal(AIndice);
  if (R != 0) ++AIndice;
  return R;
}

bool TDetailsResponsableDEleve::EstResponsableDeLEleve(Cardinal ANumeroResponsable, Cardinal& ANumeroRelation,
                                                      Cardinal& ARespLegal) const {
  ANumeroRelation = ARespLegal = 0;
  if (ANumeroResponsable == 0) return false;
  if (ANumeroResponsable == FNumeroRespLegal1 || ANumeroResponsable == FNumeroRespLegal2)
    ARespLegal = ANumeroResponsable == FNumeroRespLegal1 ? 1 : 2;
  else if (!Contient(FListeAutresResponsables, ANumeroResponsable))
    return false;
  ANumeroRelation = TRelationEleveResponsable::GetArticleNumero(FNumeroEleve, ANumeroResponsable);
  return true;
}

bool TDetailsResponsableDEleve::AuMoinsUnResponsableDefini(bool ANePasTenirCompteDesAutresResp) const {
  if (FNumeroRespLegal1 != 0 || FNumeroRespLegal2 != 0) return true;
  return !ANePasTenirCompteDesAutresResp && DAutresResponsablesSontDefinis();
}

Integer TDetailsResponsableDEleve::GetNombreTotalResponsable() const {
  return GetNombreAutresResponsables() + (FNumeroRespLegal1 != 0) + (FNumeroRespLegal2 != 0);
}

Cardinal TDetailsResponsableDEleve::GetNoRelationDuRespLegal(Integer AIndice) const {
  const Cardinal R = GetNoResponsableLegal(AIndice);
  return R == 0 ? 0 : TRelationEleveResponsable::GetArticleNumero(FNumeroEleve, R);
}

TCardinalDynArray TDetailsResponsableDEleve::GetListeRelationsDeRespLegal(Cardinal ARespLegal) const {
  if (ARespLegal == 1 || ARespLegal == 2) {
    const Cardinal N = GetNoRelationDuRespLegal(static_cast<Integer>(ARespLegal));
    return N == 0 ? TCardinalDynArray{} : TCardinalDynArray{N};
  }
  if (ARespLegal == 0) return TListeRelationEleveResponsable::GetListeArticlesDEleveEtResponsableLegal(FNumeroEleve, 0);
  return {};
}

bool TGestionImportResponsablesDEleve::EstConnu(Cardinal AResponsable) const {
  return AResponsable == FNumeroRespLegal1 || AResponsable == FNumeroRespLegal2 ||
         Contient(FListeAutresResponsables, AResponsable);
}

void TGestionImportResponsablesDEleve::RetrograderOuSupprimerRelation(Cardinal ARelation) {
  TypeRelationEleveResponsable R;
  if (!TRelationEleveResponsable::GetArticle(ARelation, R)) return;
  if (EstConnu(R.NumeroResponsable))
    ModifierResponsableLegalRelation(ARelation, 0);
  else
    SupprimerRelationEleveResponsable(ARelation);
}

void TGestionImportResponsablesDEleve::LierResponsablesAvecRang(const TCardinalDynArray& AListe, Cardinal ARang) {
  if (ARang != 0) {
    auto* T = FBaseXiDor ? FBaseXiDor->ChercherTable<TXiRelationEleveResponsable>() : nullptr;
    if (T) RetrograderOuSupprimerRelation(T->GetNumeroRelationParRang(FNumeroEleve, ARang));
  }
  for (Cardinal R : AListe) {
    if (R == 0) continue;
    const Cardinal N = TRelationEleveResponsable::GetArticleNumero(FNumeroEleve, R);
    Cardinal Cree = 0;
    if (N == 0)
      CreerRelationEleveResponsable(FNumeroEleve, R, ARang, Cree);
    else if (TGestionRelationEleveResponsable::ResponsableLegal(N) != ARang)
      ModifierResponsableLegalRelation(N, ARang);
  }
}

void TGestionImportResponsablesDEleve::AffecteLesNouveauxResponsables(Cardinal L1, Cardinal L2, TCardinalDynArray AAutres) {
  if (L2 == L1) L2 = 0;
  std::erase_if(AAutres, [&](Cardinal R) { return (L1 != 0 && R == L1) || (L2 != 0 && R == L2); });
  std::sort(AAutres.begin(), AAutres.end());
  if (!(L1 == FNumeroRespLegal1 && L2 == FNumeroRespLegal2 && AAutres == FListeAutresResponsables)) {
    if (L1 != 0 && L1 != FNumeroRespLegal1) LierResponsablesAvecRang({L1}, 1);
    if (L2 != 0 && L2 != FNumeroRespLegal2) LierResponsablesAvecRang({L2}, 2);
    if (!AAutres.empty()) LierResponsablesAvecRang(AAutres, 0);
    TCardinalDynArray Anciens{FNumeroRespLegal1, FNumeroRespLegal2};
    Anciens.insert(Anciens.end(), FListeAutresResponsables.begin(), FListeAutresResponsables.end());
    for (Cardinal A : Anciens)
      if (A != 0 && A != L1 && A != L2 && !Contient(AAutres, A))
        SupprimerRelationEleveResponsable(TRelationEleveResponsable::GetArticleNumero(FNumeroEleve, A));
  }
  RelireEtCalculerCreations();
}

void TGestionImportResponsablesDEleve::AffecteLesNouveauxResponsables(Cardinal L1, Cardinal L2, Cardinal C1, Cardinal C2,
                                                                      Cardinal C3) {
  if (L2 == L1) L2 = 0;
  if (!(L1 == FNumeroRespLegal1 && L2 == FNumeroRespLegal2 && C1 == FNumeroContact1 && C2 == FNumeroContact2 &&
        C3 == FNumeroContact3)) {
    if (L1 != 0 && L1 != FNumeroRespLegal1) LierResponsablesAvecRang({L1}, 1);
    if (L2 != 0 && L2 != FNumeroRespLegal2) LierResponsablesAvecRang({L2}, 2);
    const Cardinal Anciens[] = {FNumeroContact1, FNumeroContact2, FNumeroContact3};
    const Cardinal Nouveaux[] = {C1, C2, C3};
    for (size_t I = 0; I < 3; ++I)
      if (Nouveaux[I] != 0 && Nouveaux[I] != Anciens[I]) LierResponsablesAvecRang({Nouveaux[I]}, 0);
    const TCardinalDynArray Cinq{L1, L2, C1, C2, C3};
    for (Cardinal A : {FNumeroRespLegal1, FNumeroRespLegal2, FNumeroContact1, FNumeroContact2, FNumeroContact3})
      if (A != 0 && !Contient(Cinq, A))
        SupprimerRelationEleveResponsable(TRelationEleveResponsable::GetArticleNumero(FNumeroEleve, A));
  }
  RelireEtCalculerCreations();
}

void TGestionImportResponsablesDEleve::RelireEtCalculerCreations() {
  const Cardinal P1 = FNumeroRespLegal1, P2 = FNumeroRespLegal2;
  const Cardinal PC[] = {FNumeroContact1, FNumeroContact2, FNumeroContact3};
  const TCardinalDynArray PAutres = FListeAutresResponsables;
  LireResponsables();
  auto Nouveau = [&](Cardinal R, std::initializer_list<Cardinal> AAnciens) {
    return R != 0 && !Contient(PAutres, R) && std::find(AAnciens.begin(), AAnciens.end(), R) == AAnciens.end();
  };
  FRespLegal1Cree = Nouveau(FNumeroRespLegal1, {P1, P2});
  FRespLegal2Cree = Nouveau(FNumeroRespLegal2, {P1, P2});
  FContact1Cree = Nouveau(FNumeroContact1, {PC[0], PC[1], PC[2]});
  FContact2Cree = Nouveau(FNumeroContact2, {PC[0], PC[1], PC[2]});
  FContact3Cree = Nouveau(FNumeroContact3, {PC[0], PC[1], PC[2]});
}

void TGestionImportResponsablesDEleve::InitialiseDestinataireBulletinEtInfosEleve() {
  using G = TGestionRelationEleveResponsable;
  auto Flags = [](Cardinal ARelation, TypeRelationEleveResponsable& R) { return G::GetArticle(ARelation, R); };
  auto TousLesDeux = [&](Cardinal ARelation) {
    TypeRelationEleveResponsable R;
    if (!Flags(ARelation, R)) return;
    if (!R.DestinataireBulletin) ModifierDestinataireBulletinRelation(ARelation, true);
    if (!R.DestinataireInfosEleve) ModifierDestinataireInfosEleveRelation(ARelation, true);
  };
  auto CourrierPapier = [](Cardinal AResponsable) {
    if (!TGestionResponsable::CourrierPapierAutorise(AResponsable)) ModifierAutorisationCourrierPapierResponsable(AResponsable, true);
  };
  if (FRespLegal1Cree) {
    TousLesDeux(GetNoRelationDuRespLegal1());
    CourrierPapier(FNumeroRespLegal1);
    return;
  }
  if (!FRespLegal2Cree) return;
  const Cardinal Relation2 = GetNoRelationDuRespLegal2();
  if (FNumeroRespLegal1 != 0) {
    TypeRelationEleveResponsable R1, R2;
    Flags(GetNoRelationDuRespLegal1(), R1);
    Flags(Relation2, R2);
    bool Change = false;
    if (!R1.DestinataireBulletin && !R2.DestinataireBulletin) {
      ModifierDestinataireBulletinRelation(Relation2, true);
      Change = true;
    }
    if (!R1.DestinataireInfosEleve && !R2.DestinataireInfosEleve) {
      ModifierDestinataireInfosEleveRelation(Relation2, true);
      Change = true;
    }
    if (!Change) return;
  } else {
    TousLesDeux(Relation2);
  }
  CourrierPapier(FNumeroRespLegal2);
}

}  // namespace qv
