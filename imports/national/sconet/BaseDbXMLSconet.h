// The SCONET staging base between the XML imports' frame (imports/national/BaseDbXML.h) and the
// product's transfer: the seven file kinds and the forty-one tables in their order, the folder
// remembered between imports ("Import Sconet": a folder, never a file's content), the check that
// the files of the establishment's data concern one establishment, the deletion of the folders
// into which archives were unpacked, the transfer of one table article by article with the
// summary of its warnings, and the quick inspection of a file through which the import screen
// recognises the files chosen.
//
// The establishment codes are compared trimmed and upper-cased (NormaliserUAJ), here and in the
// screen's check, so that the two checks agree. The unpacking folders are deleted at the end of
// the reading and again when the base is freed, so that none stays on disk however the run ends.
#pragma once

#include <memory>
#include <vector>

#include "imports/national/BaseDbXML.h"
#include "imports/national/UtilitairesSAX.h"
#include "imports/national/sconet/FichiersXMLSconet.h"

namespace qv {

inline constexpr const char16_t* CValeurSessionImportSconet = u"Import Sconet";

// What the inspection of one file found.
struct TInfosFichierSconet {
  String Racine;                     // local name of the document element; empty when none was read
  String UAJ;                        // the last "UAJ" text read before the inspection stopped
  TDateTime DateExport = 0;          // the "DATE_EXPORT" date; 0 when none was read
  Boolean PresenceAdresse = false;   // an "ADRESSE" element, for a kind with the address test
};

// The content handler of the inspection.
class TTrouveInfosSconet : public TTraitementSax {
 public:
  explicit TTrouveInfosSconet(const std::vector<TFichierXMLSconet*>& AFichiers) : FFichiers(AFichiers) {}
  void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                    IAttributes& AAttributs) override;
  void characters(const String& AChaine) override;

  String FNoeudCourant;
  const std::vector<TFichierXMLSconet*>& FFichiers;  // not owned
  String FRacine;
  TDateTime FDateExport = 0;
  String FUAJ;
  Boolean FTestPresenceAdresse = false;
  Boolean FPresenceAdresse = false;
};

class TBaseDbXMLSconet : public TBaseDbXML {
 public:
  explicit TBaseDbXMLSconet(const String& ANomClasse = u"TBaseDbXMLSconet") : TBaseDbXML(ANomClasse) {}
  // The unpacking folders still recorded are deleted.
  ~TBaseDbXMLSconet() override;

  void DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) override;
  void DeclarerTables(TListeDefinitionsTables& AListe) override;
  String GetCheminMemorise() override;
  // The inherited choice of the files given; a file unpacked from an archive (FArchives) knows
  // it, so that the folder remembered is the archive's.
  Boolean ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) override;
  void MemoriserChemin(const String& AChemin) override;
  // Deletes the recorded folders with their content (links removed, never followed).
  void ApresLecture() override;
  // The inherited step, then the coherence check of the establishment codes.
  void AvantTransfertTables(TRef<IErreurStatut>& AErreur) override;

  // Records a folder to delete at the end of the reading.
  void AjouterDossierTemporaire(const String& ADossier);
  const std::vector<String>* DossiersTemporaires() const { return FDossiersTemporaires.get(); }
  const String& UAJCommun() const { return FUAJCommun; }
  // (file unpacked, archive it came from).
  std::vector<std::pair<String, String>> FArchives;

  // The code as both checks compare it: trimmed and upper-cased.
  static String NormaliserUAJ(const String& AUAJ);
  // The inspection of a file: False, with AMessage, only when no reader can be had; a missing or
  // malformed file gives True with whatever was found before the parse ended.
  static Boolean LireInfosFichier(const String& AFichier, const std::vector<TFichierXMLSconet*>& AFichiers,
                                  TRef<IXMLReader> AReader, String& AMessage, TInfosFichierSconet& AInfos);

 protected:
  String FUAJCommun;
  std::unique_ptr<std::vector<String>> FDossiersTemporaires;
};

// A SCONET staging table: its transfer walks the articles in the order of IndexTransfert with
// the processor below.
class TTableDbXMLSconet : public TTableDbXML {
  QV_CLASSE(TTableDbXMLSconet)
 public:
  using TTableDbXML::TTableDbXML;

  // The processor of one table's transfer.
  class TTransfertArticle {
   public:
    explicit TTransfertArticle(TBaseDbXML* ABase) : FBaseDbXML(ABase) {}
    // The transfer of the current article; True stops the walk: an error of status 4, or the
    // operator's interruption (asked of the wait window before each article), a cancellation.
    Boolean Traiter(TArticleDbXML& AArticle);

    TRef<IErreurStatut> FErreur;
    Boolean FAvertissementNonAffiche = false;
    TBaseDbXML* FBaseDbXML;  // not owned
  };

  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void Transferer(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  // The index whose order the transfer follows: 0, the reading order. A number above 0 is an
  // index of the subclass's own, removed at the end of the transfer.
  virtual Integer IndexTransfert() { return 0; }
};

}  // namespace qv
