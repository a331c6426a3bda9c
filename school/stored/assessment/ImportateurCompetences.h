// The competence framework's import from the reference file "competences.xml" beside the
// program: the stages, the pillars with their stages' links, the elements, competences and
// sub-items it names, created or refreshed through the conversion services
// (IServicesConversionNet), and what it no longer names purged after a conversion.
//
// An importer belongs to the base it imports into: the one of a base being converted is its
// converter "XMLCompetences" (the base's converter dictionary owns it and frees it when the read
// ends); any other request gets an importer of its own, freed with its last holder. No importer
// is shared by two bases, none is kept by the process.
//
//   TRef<TImportateurCompetences> I = TImportateurCompetenceFactrory::GetImportateurCompetence(Base, false, true);
//   I->ImporterPaliers();
#pragma once

#include <memory>
#include <set>

#include "core/base/Exception.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/NetXi.h"

namespace qv {

class TBaseXi;
class TDocumentXml;
class TNoeudXml;

QV_EXCEPTION(EFileNotFoundException, Exception)

inline constexpr const char16_t* CNomConvertisseurXMLCompetences = u"XMLCompetences";
// The largest reference file read.
inline constexpr size_t CTailleMaxReferentielCompetences = 8 * 1024 * 1024;

// "competences.xml" in the folder of the running program.
String CheminReferentielCompetences();
// Another path in its place, for the tests; empty: beside the program again.
void DefinirCheminReferentielCompetences(const String& AChemin);

class TImportateurCompetences : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  // The reference file read once (at most CTailleMaxReferentielCompetences bytes, no DTD nor
  // entity, no network). EFileNotFoundException with the path when the file is missing;
  // EExceptionXML when it is refused or malformed.
  TImportateurCompetences(TBaseXi* ABase, bool APurge, const String& AChemin, bool AOlderOrdreWins);
  ~TImportateurCompetences() override;

  TBaseXi* GetBase() const { return FBase; }
  void DefinirOptions(bool AOlderOrdreWins, bool AImportSocleComm) {
    FOlderOrdreWins = AOlderOrdreWins;
    FImportSocleComm = AImportSocleComm;
  }
  bool GetPurge() const { return FPurge; }
  // Whether the file holds a stage of that code (IDPalier).
  bool ContientPalier(const String& ACode) const;

  // The whole import down to the depth (0 pillars and their stages' links, 1 elements, 2
  // competences, 3 sub-items), the file's stages first, then the purge when APurge (kept for
  // the next post-read import); the number of pillars of the file. The articles already from
  // the file are refreshed too while it runs.
  Integer ImporterReferentiel(Integer AProfondeur, bool APurge);
  // The pillar of that code and what it holds down to the depth; no stage, no purge.
  void ImporterPilier(const String& ACode, Integer AProfondeur);
  // The file's stages; then each element without a stage goes to P3.
  void ImporterPaliers();
  // After an import, when the articles from the file are refreshed: the read-only links from the
  // file that it did not meet, then the stages and pillars it did not meet that have no link
  // left; always, below each link it met, the elements, competences and sub-items it did not
  // meet (an element or competence with what it holds). Each deletion is a load-time one,
  // journalled after a copy of the file as read; without that copy nothing is deleted. A refusal
  // ends the purge with its exception.
  void SupprimerNonImportes();
  // ImporterReferentiel(3, the purge flag); a failure is journalled, the import left partial.
  void TraiterPostLecture() override;

 private:
  void ImporterPiliers(const String* AFiltre, Integer AProfondeur);
  void ImporterElements(const TNoeudXml& ALien, Cardinal APilier, Cardinal APalier, Cardinal ALienNumero,
                        Integer AProfondeur, bool AReferenceBO);
  void ImporterCompetences(const TNoeudXml& AElementNoeud, Cardinal APilier, Cardinal AElement, Cardinal ALien,
                           Integer AProfondeur, bool AReferenceBO);
  void ImporterSousItems(const TNoeudXml& ACompetenceNoeud, Cardinal APilier, Cardinal ACompetence, bool AReferenceBO);
  void ViderEnsemblesPiliers();
  // One load-time deletion; false when the file as read could not be copied.
  bool Supprimer(const char16_t* ANomStocke, Cardinal ANumero);
  void SupprimerCompetence(Cardinal ACompetence);
  void SupprimerElement(Cardinal AElement);

  TBaseXi* FBase;
  std::unique_ptr<TDocumentXml> FDocument;
  bool FOlderOrdreWins;
  bool FPurge;
  bool FImportSocleComm = false;
  std::set<Cardinal> FPaliers, FPiliers, FLiens, FElements, FCompetences, FSousItems;
};

// The factory of the importers (no instances).
class TImportateurCompetenceFactrory : public TClasseNonInstanciable {
 public:
  // The base's converter "XMLCompetences" when it is being converted and has one, else a new
  // importer of the reference file beside the program (purge flag True); the two options set on
  // it. Raises as the importer's creation does.
  static TRef<TImportateurCompetences> GetImportateurCompetence(TBaseXi* ABase, bool AOlderOrdreWins,
                                                                bool AImportSocleComm);
  // The converter "XMLCompetences" of the base being converted; nil when none.
  static TImportateurCompetences* ImportateurDeConversion(TBaseXi* ABase);
};

// The pillars' before-reading step of this product's bases below 12: the base's importer brings
// the file's stages (the framework is rebuilt on them); nothing when the base has none.
void ImporterPaliersDuReferentiel(TBaseXi* ABase);
// The request for the INFCOM pillar: that pillar and what it holds refreshed from the file
// (ImporterPilier, depth 3), the articles from the file too. Raises as the import does.
void RechargerSousItemsINFCOMDepuisXML(TBaseXi* ABase);
// One journal line for a reference file that could not be used (AException's message), the
// framework left as it was.
void JournaliserReferentielIndisponible(const std::exception& AException);

}  // namespace qv
