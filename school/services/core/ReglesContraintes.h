// The rule by which a timetable constraint of a resource (a teacher, a class) takes a value: the
// same for every constraints record that has the field, so that the teachers' and the classes'
// services cap their constraints alike.
#pragma once

#include <algorithm>
#include <functional>

#include "core/base/Types.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

// The grid the caps read; none in a base without one (no cap then).
inline const TParametresGrille* GrilleDeBase(TBaseXi* ABase) {
  const auto* Base = dynamic_cast<const TBaseXiDor*>(ABase);
  return Base ? Base->Parametres<TParametresGrille>() : nullptr;
}

// AChamp of C takes AValeur, by its rule: a daily maximum lowers the half-day maxima above it; a
// half-day maximum is capped by the daily one (0: no cap); the shortened days are capped by the
// grid's open days, the places they lose by one less than a day's places.
template <class T>
void AppliquerContrainte(const TParametresGrille* AGrille, Cardinal T::*AChamp, T& C, Cardinal AValeur) {
  C.*AChamp = AValeur;
  if (AChamp == &T::MaxHeuresParJour) {
    if (AValeur != 0 && AValeur < C.MaxHeuresMatin) C.MaxHeuresMatin = AValeur;
    if (AValeur != 0 && AValeur < C.MaxHeuresApresMidi) C.MaxHeuresApresMidi = AValeur;
  } else if (AChamp == &T::MaxHeuresMatin || AChamp == &T::MaxHeuresApresMidi) {
    if (C.MaxHeuresParJour != 0 && C.MaxHeuresParJour < AValeur) C.*AChamp = C.MaxHeuresParJour;
  } else if (AGrille && (AChamp == &T::JoursEcourtesAuPlusTotGarantis || AChamp == &T::JoursEcourtesAuPlusTardGarantis)) {
    const auto Jours = static_cast<Cardinal>(std::max<Integer>(AGrille->NombreJoursOuvres(), 0));
    if (AValeur > Jours) C.*AChamp = Jours;
  } else if (AGrille && (AChamp == &T::NombreHeuresEcourteesAuPlusTot || AChamp == &T::NombreHeuresEcourteesAuPlusTard)) {
    const auto Places = static_cast<Cardinal>(std::max<Integer>(AGrille->PlacesParJour(), 0));
    if (AValeur >= Places) C.*AChamp = Places > 0 ? Places - 1 : 0;
  }
}

// The constraints record of resource ANumero of ATable changed by AChanger in one transaction of
// AService: the resource must exist (with AVerifier, be modifiable, and its record too); a
// resource that designates no record raises "Modification impossible" over ATable.
template <class TTable, class TTableContraintes>
void ModifierContraintesDe(TServicesBaseTransactionnel* AService, TTable* ATable, TTableContraintes* AContraintes,
                           Cardinal ANumero, bool AVerifier,
                           const std::function<void(typename TTableContraintes::TEnregistrement&)>& AChanger) {
  if (AVerifier) TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  const Cardinal LContraintes = ATable->Lire(ANumero).NumeroContraintes;
  DansTransaction(AService, [&] {
    if (!AContraintes->ArticleExiste(LContraintes)) LeverModificationImpossible(ATable);
    if (AVerifier) TServicesBase::VerifierArticleModifiable(AContraintes, LContraintes);
    typename TTableContraintes::TEnregistrement C = AContraintes->Lire(LContraintes);
    AChanger(C);
    AContraintes->Modifier(LContraintes, C);
  });
}

}  // namespace qv
