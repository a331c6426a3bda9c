// The STSWEB staging base: one file, "STS_EDT", read into one table per element class. The
// folder of the last file read is kept as the session value "Import StsWeb". The file choice,
// the transfer and the wait window are the product's (its subclass of this base).
#pragma once

#include "imports/national/BaseDbXML.h"

namespace qv {

inline constexpr const char16_t* CValeurSessionImportStsWeb = u"Import StsWeb";

// The file kind "STS_EDT" and its first level.
class TFichierXMLStsWeb : public TFichierXML {
 public:
  TFichierXMLStsWeb() { FNoeudRacine = u"STS_EDT"; }
  void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override;
};

class TBaseDbXMLStsWeb : public TBaseDbXML {
 public:
  explicit TBaseDbXMLStsWeb(const String& ANomClasse = u"TBaseDbXMLStsWeb") : TBaseDbXML(ANomClasse) {}
  void DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) override;
  // One TTableDbXMLStsWeb per element class, in the order the transfer needs.
  void DeclarerTables(TListeDefinitionsTables& AListe) override;
  String GetCheminMemorise() override;
  void MemoriserChemin(const String& AChemin) override;
};

}  // namespace qv
