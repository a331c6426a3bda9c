/*
 * Reads partitions and ties them to the class table: the number of the empty class is both the
 * value a new partition starts with and the one forbidden for NumeroClasse.
 */
#include "school/tables/teaching/TableDor_Partition.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"

#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

Cardinal NumeroClasseVideDe(TXiClasse* AClasses) { return AClasses ? AClasses->NumeroClasseVide() : 0; }

void TXiPartition::DeclarerValeursInterdites() {
  TXiPartition_Base::DeclarerValeursInterdites();
  // The empty class must be known by the time this runs; while its number is 0, nothing is
  // forbidden here.
  if (const Cardinal LVide = NumeroClasseVideDe(FClasses)) DeclarerValeurInterdite(u"NumeroClasse", LVide);
}

TCardinalDynArray TXiPartition::NumerosPartitionsDeClasse(Cardinal ANumeroClasse) const {
  return ListeNumerosDeChamp(FIndexClasseNom, &TypePartition::NumeroClasse, ANumeroClasse);
}

void TXiPartition::InitialiserContenu(TypePartition& AEnregistrement) {
  TXiPartition_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroClasse = NumeroClasseVideDe(FClasses);
  AEnregistrement.GenerationAutomatique = GAPAucun;
  AEnregistrement.Gaev = false;
}

Cardinal TXiPartition::NumeroClasseDePartition(Cardinal ANumero) const {
  TypePartition L;
  return LireArticle(ANumero, L) ? L.NumeroClasse : 0;
}

bool TXiPartition::EstGaev(Cardinal ANumero) const {
  TypePartition L;
  // The flag is looked at only after a successful read, so a missing partition gives false.
  return LireArticle(ANumero, L) && L.Gaev;
}

}  // namespace qv
