#include "school/stored/teaching/NetTableDor_RelationInspecteurDiscipline.h"

#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"

namespace qv {

namespace {

// A link of a PQV_VELTRAC base before version 12: the agent's ident translated into the
// inspector's (0 when the translator or the agent is unknown, then the reference's error), the
// discipline as stored.
template <class TNet>
void ConvertirRelationInspecteurDisciplineVlt(const TNetXiDor& ATable, const TNet& ANet,
                                              TypeRelationInspecteurDiscipline& AXi, TRef<IErreur>& AErreur,
                                              Integer AFlag) {
  if (AFlag == 2) return;
  Cardinal IdentAncien = 0;
  if constexpr (requires { ANet.IdentAgent; })
    IdentAncien = ANet.IdentAgent;
  else
    IdentAncien = ANet.IdentInspecteur;
  const TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs();
  const Cardinal Ident = C ? C->Translater(cTranslateurAgentVltEnInspecteur, IdentAncien) : 0;
  AXi.NumeroInspecteur =
      ATable.IdentVersNumero<TXiInspecteurPedagogique>(Ident, true, AErreur, u"IdentInspecteur", ANet.Ident);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);  // the ident and the discipline, after the inspector's error
}

}  // namespace

QV_CONVERSIONS_RelationInspecteurDiscipline

QV_INSTANCIATEUR_NET_DOR(RELATIONINSPECTEURDISCIPLINE, &TInstanciateurRelationInspecteurDiscipline::Instancier)

}  // namespace qv
