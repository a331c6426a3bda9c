/*
 * Gives the display texts of competences by reading one text field of one record. The public
 * getters share a single lookup that answers with an empty string when there is nothing to read.
 * The school base builds the object at the end, passing only the tables it reads.
 */
#include "school/tables/assessment/RequetesVisu_Competence.h"

#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

namespace {
// AChamp picks the field to return, so one function serves every record type here. A null table,
// the number 0 and an absent article are all tested before R is used.
template <class TTable, class TRecord>
String Champ(TTable* ATable, Cardinal ANumero, String TRecord::*AChamp) {
  TRecord R;
  if (!ATable || ANumero == 0 || !ATable->LireSiExiste(ANumero, R)) return {};
  return R.*AChamp;
}
}  // namespace

String TRequetesVisuCompetence::GetLibellePilier(Cardinal ANumero) const {
  return Champ(FPiliers, ANumero, &TypePilierDeCompetence::Libelle);
}

String TRequetesVisuCompetence::GetLibelleElementPilier(Cardinal ANumero) const {
  return Champ(FElements, ANumero, &TypeElementPilierDeCompetence::Libelle);
}

String TRequetesVisuCompetence::GetLibelleCompetence(Cardinal ANumero) const {
  return Champ(FCompetences, ANumero, &TypeCompetence::Libelle);
}

String TRequetesVisuCompetence::GetObservationElevePilier(Cardinal ANumero, bool AUneLigne) const {
  const String Observation = Champ(FResultatsPiliers, ANumero, &TypeRelationElevePilierDeCompetence::Observation);
  if (!AUneLigne) return Observation;
  String Texte;
  for (std::size_t I = 0; I < Observation.size(); ++I) {
    // The bound is tested before looking ahead, so a final carriage return is kept as it is.
    // "a\r\nb" becomes "a b", and "a\r\r\nb" keeps its first carriage return and then takes the
    // space.
    if (Observation[I] == u'\r' && I + 1 < Observation.size() && Observation[I + 1] == u'\n') {
      Texte += u' ';
      // Skips the line feed, already covered by the space.
      ++I;
    } else {
      Texte += Observation[I];
    }
  }
  return Texte;
}

// The school base's display texts of the competences: only the pillars, their elements, the
// competences and the students' pillar results are read yet.
template <>
TRequetesVisuCompetence* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCompetence>() {
  // The arguments are positional: the four tables take places 4, 6, 7 and 10 of the constructor's
  // 16, and the null ones fill parameters it ignores.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCompetence>(
      nullptr, nullptr, nullptr, Table<TXiPilierDeCompetence>(), nullptr, Table<TXiElementPilierDeCompetence>(),
      Table<TXiCompetence>(), nullptr, nullptr, Table<TXiRelationElevePilierDeCompetence>(), nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr));
}

}  // namespace qv
