// The seven file kinds of the SCONET export. Each kind knows its document element, whether its
// establishment code takes part in the coherence check of the files, whether the files'
// inspection looks for addresses in it, and the table elements of its first level; its first
// level is always the document element, "DONNEES" (a container) and "PARAMETRES" (the table and
// only article of the export's parameters), then those tables.
#pragma once

#include <vector>

#include "imports/national/ModeleDbXML.h"

namespace qv {

class TFichierXMLSconet : public TFichierXML {
 public:
  TFichierXMLSconet(const char16_t* ANoeudRacine, Boolean ATestCoherence, Boolean ATestPresenceAdresse,
                    std::vector<TNoeudDbXML> ATables);
  void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override;
  // The folder of the archive the file was taken from; of the file itself when it came from
  // none.
  String CheminAMemoriser() const override;
  const std::vector<TNoeudDbXML>& TablesPremierNiveau() const { return FTables; }

  Boolean FTestCoherence;
  Boolean FTestPresenceAdresse;
  TDateTime FDateExport = 0;
  String FUAJ;
  String FCheminZIP;

 private:
  std::vector<TNoeudDbXML> FTables;
};

class TFichierXMLSconetGeographie : public TFichierXMLSconet {
 public:
  TFichierXMLSconetGeographie();
};
class TFichierXMLSconetCommun : public TFichierXMLSconet {
 public:
  TFichierXMLSconetCommun();
};
class TFichierXMLSconetNomenclature : public TFichierXMLSconet {
 public:
  TFichierXMLSconetNomenclature();
};
class TFichierXMLSconetEleve : public TFichierXMLSconet {
 public:
  TFichierXMLSconetEleve();
};
class TFichierXMLSconetResponsable : public TFichierXMLSconet {
 public:
  TFichierXMLSconetResponsable();
};
class TFichierXMLSconetEtablissement : public TFichierXMLSconet {
 public:
  TFichierXMLSconetEtablissement();
};
class TFichierXMLSconetStructures : public TFichierXMLSconet {
 public:
  TFichierXMLSconetStructures();
};

}  // namespace qv
