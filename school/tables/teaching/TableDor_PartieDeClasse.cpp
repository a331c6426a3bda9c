/*
 * Answers questions about class parts from their records: which class and partition a part belongs
 * to, which other parts share them, and which parts are Gaev. Two single-record readers, for the
 * class and for the partition, feed the exclusion, sibling and Gaev queries. Gaev is read from the
 * part's partition through FPartitions, not from the part.
 */
#include "school/tables/teaching/TableDor_PartieDeClasse.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"

#include <algorithm>

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

namespace {

// AListe without AExclu, ascending.
TCardinalDynArray SansEtTrie(TCardinalDynArray AListe, Cardinal AExclu) {
  // Works on its own copy, so the caller's list keeps its content; {7, 3, 5} without 5 gives {3,
  // 7}.
  std::erase(AListe, AExclu);
  std::sort(AListe.begin(), AListe.end());
  return AListe;
}

}  // namespace

void DeclarerReferenceParGenreGenerationAutomatique(TXiClientServeur_& ATable, StringView AChampNumero,
                                                    StringView AChampGenre, bool ANullAutorise) {
  // The value in AChampGenre selects the table that AChampNumero points into, so both names must
  // belong to the same record.
  ATable.DeclarerReferencementParGenre(InfoType<TypeGenreGenerationAutomatiquePartie>(), false, AChampNumero,
                                       AChampGenre, ANullAutorise);
}

void TXiPartieDeClasse::DeclarerReferences() {
  TXiAvecArticlePropreProtege<TXiPartieDeClasse_Base>::DeclarerReferences();
  DeclarerReferenceParGenreGenerationAutomatique(*this, u"ValeurGeneration", u"GenerationAutomatique", false);
}

TCardinalDynArray TXiPartieDeClasse::NumerosPartiesDeMatiere(Cardinal ANumeroMatiere) const {
  TypePartieDeClasse LCle{};
  // The genre must be in the key: ValeurGeneration is a subject number only under GAPMatiere, and
  // the same number under another genre means something else.
  LCle.GenerationAutomatique = GAPMatiere;
  LCle.ValeurGeneration = ANumeroMatiere;
  return ListeNumerosDeCle(FIndexGeneration, LCle);
}

TCardinalDynArray TXiPartieDeClasse::NumerosPartiesDeClasseHorsPartition(Cardinal ANumeroClasse,
                                                                         Cardinal ANumeroPartition) const {
  TCardinalDynArray LParties = NumerosPartiesDeClasse(ANumeroClasse);
  // With parts 4, 5, 6 in partitions 1, 2, 1, excluding partition 1 leaves only 5.
  std::erase_if(LParties, [&](Cardinal N) { return NumeroPartitionDePartie(N) == ANumeroPartition; });
  return LParties;
}

Cardinal TXiPartieDeClasse::NumeroClasseDePartie(Cardinal ANumero) const {
  TypePartieDeClasse L;
  return LireArticle(ANumero, L) ? L.NumeroClasse : 0;
}

Cardinal TXiPartieDeClasse::NumeroPartitionDePartie(Cardinal ANumero) const {
  TypePartieDeClasse L;
  return LireArticle(ANumero, L) ? L.NumeroPartition : 0;
}

TCardinalDynArray TXiPartieDeClasse::AutresPartiesDeLaClasse(Cardinal ANumero) const {
  const Cardinal LClasse = NumeroClasseDePartie(ANumero);
  // A missing part stops here instead of listing whatever is stored under class 0.
  if (LClasse == 0) return {};
  return SansEtTrie(NumerosPartiesDeClasse(LClasse), ANumero);
}

bool TXiPartieDeClasse::EstPartieGaev(Cardinal ANumero) const {
  // Without a partition table no part counts as Gaev.
  return FPartitions && FPartitions->EstGaev(NumeroPartitionDePartie(ANumero));
}

TCardinalDynArray TXiPartieDeClasse::PartiesSoeurs(Cardinal ANumero) const {
  return SansEtTrie(NumerosPartiesDePartition(NumeroPartitionDePartie(ANumero)), ANumero);
}

bool TXiPartieDeClasse::SontSoeurs(Cardinal ANumero1, Cardinal ANumero2) const {
  // PartiesSoeurs already leaves ANumero1 out, so this test only spares the lookup.
  if (ANumero1 == ANumero2) return false;
  const TCardinalDynArray LSoeurs = PartiesSoeurs(ANumero1);
  return std::find(LSoeurs.begin(), LSoeurs.end(), ANumero2) != LSoeurs.end();
}

TCardinalDynArray TXiPartieDeClasse::NumerosPartiesGaevDeClasse(Cardinal ANumeroClasse) const {
  TCardinalDynArray LParties = NumerosPartiesDeClasse(ANumeroClasse);
  // Each part costs a read of its own record and then one of its partition.
  std::erase_if(LParties, [&](Cardinal N) { return !EstPartieGaev(N); });
  std::sort(LParties.begin(), LParties.end());
  return LParties;
}

}  // namespace qv
