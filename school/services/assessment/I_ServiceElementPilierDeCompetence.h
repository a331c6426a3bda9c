// The remote service of the elements of a pillar at a stage (assessment services):
// IServiceElementPilierDeCompetence, its operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.enregistrement.h"

namespace qv {

// CreerSurModele takes a whole record, while Creer takes the fields one by one; both give the new
// number back through ANumeroCree. In Creer the pillar and stage numbers are adjacent Cardinals,
// and the label and reference code adjacent Strings, so the compiler accepts them swapped: keep
// the order pillar, stage, rank, label, code. After creation this interface offers changes of
// code, stage and label, but none of the pillar or of ADepuisXML. No operation takes a new rank
// for an existing element either: EchangerOrdre receives the numbers of two elements, not two
// ranks. Insert nothing mid-list, as the later operations would change number on the wire.
#define QV_METHODES_IServiceElementPilierDeCompetence(M)                                                        \
  M(void, CreerSurModele, (Const, TypeElementPilierDeCompetence, AElementPilierDeCompetence),                    \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, Creer, (Valeur, Cardinal, ANumeroPilierDeCompetence), (Valeur, Cardinal, ANumeroPalier),               \
    (Valeur, Integer, AOrdre), (Const, String, ALibelle), (Const, String, ACodeReference),                       \
    (Valeur, Boolean, ADepuisXML), (Out, Cardinal, ANumeroCree))                                                 \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroElementPilierDeCompetence), (Const, String, ACode))            \
  M(void, ModifierPalier, (Valeur, Cardinal, ANumeroElementPilierDeCompetence), (Valeur, Cardinal, ANumeroPalier)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroElementPilierDeCompetence), (Const, String, ALibelle))      \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroElementPilierA), (Valeur, Cardinal, ANumeroElementPilierB))   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroElementPilierDeCompetence))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauElementsPilierDeCompetence),           \
    (Valeur, TypeOptionOperationTableau, AOption))
// This GUID is the key GetServiceElementPilierDeCompetence searches by, so both ends need the same
// value. In the conversions below, ANumeroElementPilierA and ANumeroElementPilierB each have their
// own entry although they designate the same table as ANumeroElementPilierDeCompetence, because
// entries go by parameter name. An operation added with a new name for a record number needs an
// entry as well. AOrdre has none: it is a rank, not a record number. AElementPilierDeCompetence is
// declared as Enregistrement because the whole record travels, and the array of SupprimerTableau
// through .Elements because each item is an element's number.
QV_INTERFACE_SERVICE(IServiceElementPilierDeCompetence, "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}")

#define QV_CONVERSIONS_IServiceElementPilierDeCompetence(D)                                  \
  D(Enregistrement, AElementPilierDeCompetence, TXiElementPilierDeCompetence)                \
  D(Numero, ANumeroCree, TXiElementPilierDeCompetence)                                       \
  D(Numero, ANumeroElementPilierDeCompetence, TXiElementPilierDeCompetence)                  \
  D(Numero, ANumeroElementPilierA, TXiElementPilierDeCompetence)                             \
  D(Numero, ANumeroElementPilierB, TXiElementPilierDeCompetence)                             \
  D(Numero, ATableauElementsPilierDeCompetence.Elements, TXiElementPilierDeCompetence)       \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)                                \
  D(Numero, ANumeroPalier, TXiPalier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceElementPilierDeCompetence> GetServiceElementPilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
