// The companies' stored layouts (stored name "ENTREPRISE", table TXiEntreprise, in a file ".ETR" of
// its own in the older bases that had one), written by the build from
// school/tables/people/TableDor_Entreprise.schema (its generated NetTableDor_Entreprise.schema.h
// lists the layouts with their sizes and offsets), their conversions and their instantiator. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TNetEntrepriseVLTAvant11_0_0: ANSI texts.
//
// TypeNetEntreprise: Hebergement one byte; the mobile telephone stored as its number at 69 then its
// prefix at 73. EstExtrait is not stored: a company created by a read or a command is extracted, a
// modified one keeps its flag.
//
// The older layouts held the company's address and phones inline: their conversions make the
// address through the conversion services (its town from its label through the converter
// "VilleDepartementAvantDorvan"; the fax as its other phone, neither SMS nor e-mail allowed), none
// when every address field is empty; a refusal leaves 0, journalled. The layouts before 12 keep a
// civility only when it is filled in and translate the old function number through the converter
// "FonctionVltAvantDorvan"; without a converter the function, or the address's town, stays 0 with
// an error of the article naming it, and the article is kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Entreprise.enregistrement.h"
#include "school/stored/people/NetTableDor_Entreprise.schema.h"

namespace qv {

class TInstanciateurEntreprise : public TInstanciateurEntreprise_Base {
 public:
  // Registers "ENTREPRISE"; the converter "VilleDepartementAvantDorvan" unless present.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
