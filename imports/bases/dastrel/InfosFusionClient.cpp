/*
 * Looks up one table's merge counts and carries the whole map through a stream. Writing and
 * reading mirror each other field by field, so a change in one needs the same change in the other.
 */
#include "imports/bases/dastrel/InfosFusionClient.h"

#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/serial/Serialisation.h"

namespace qv {

QV_DEFINIR_CLASSE(TVltInfosFusionClient, TObjetSerialisable)

TypeInfosFusionClient TVltInfosFusionClient::LireInfos(const String& ANomTable) const {
  const auto I = FInfos.find(ANomTable);
  return I == FInfos.end() ? TypeInfosFusionClient{} : I->second;
}

void TVltInfosFusionClient::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(static_cast<Integer>(FInfos.size()));
  for (const auto& [Nom, Infos] : FInfos) {
    AFormatter->EcrireChaine(Nom);
    AFormatter->EcrireInteger(Infos.NombreDansBaseDastrel);
    AFormatter->EcrireInteger(Infos.NombreArticlesCrees);
    AFormatter->EcrireInteger(Infos.NombreArticlesModifies);
    AFormatter->EcrireInteger(Infos.NombreArticlesSupprimes);
  }
}

void TVltInfosFusionClient::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FInfos.clear();
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  Integer Nombre = 0;
  AFormatter->LireInteger(Nombre);
  // Checked before any entry is read: 4096 passes, while 4097 or -1 raises with the map already
  // emptied.
  if (Nombre < 0 || Nombre > CMaxEntreesInfosFusion)
    throw EReadError(Format(u"Nombre d'entrées des informations de fusion invalide : %d", {Nombre}));
  // Entries gather in a local map, so a stream that breaks off halfway leaves FInfos empty rather
  // than half filled.
  TListeInfosFusion Lues;
  for (Integer I = 0; I < Nombre; ++I) {
    String Nom;
    TypeInfosFusionClient Infos;
    AFormatter->LireChaine(Nom);
    AFormatter->LireInteger(Infos.NombreDansBaseDastrel);
    AFormatter->LireInteger(Infos.NombreArticlesCrees);
    AFormatter->LireInteger(Infos.NombreArticlesModifies);
    AFormatter->LireInteger(Infos.NombreArticlesSupprimes);
    // A name met twice keeps its last counts.
    Lues[Nom] = Infos;
  }
  FInfos = std::move(Lues);
}

}  // namespace qv
