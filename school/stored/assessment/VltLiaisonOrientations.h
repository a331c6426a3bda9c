// The orientations' reference file, "Orientations.xml", beside the program's executable, bound to
// typed interfaces (core/config/LiaisonXml.h) that the orientation tables' initial articles walk.
//
// The file (element and attribute names matched exactly, attributes all text):
//
//   element        parent         children                  attributes
//   ORIENTATIONS   document root  NIVEAU, any number        VERSION
//   NIVEAU         ORIENTATIONS   ORIENTATION, any number   Libelle
//   ORIENTATION    NIVEAU         SPECIALITE, any number    Libelle, Cycle, Nature
//   SPECIALITE     ORIENTATION    OPTION, any number        Libelle
//   OPTION         SPECIALITE     none                      Libelle, Libelle2, Libelle3
//
// A NIVEAU is a school level; an ORIENTATION an orientation offered after it, its Cycle "C"
// (short) or "L" (long), its Nature naming its nature; a SPECIALITE a speciality of the
// orientation; an OPTION an option of the speciality, with up to three labels. VERSION is exposed,
// never read. An attribute the element lacks reads as an empty text; children of other tags are
// no items.
//
// What reading refuses, by EExceptionXML: a file missing, not a regular file or larger than
// CTailleMaxOrientations, a document that is not well formed or declares a DOCTYPE (so no DTD or
// entity declaration is ever read, and nothing is fetched), and a document element that is not
// ORIENTATIONS. The file is only read in use: the writing operations are the binding's, never
// saved by the server.
#pragma once

#include <utility>

#include "core/base/Types.h"
#include "core/config/LiaisonXml.h"
#include "school/tables/assessment/TableDor_Orientation.enregistrement.h"

namespace qv {

// The largest file read.
inline constexpr size_t CTailleMaxOrientations = 4 * 1024 * 1024;

struct IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION : virtual IXMLNode {
  static constexpr TGUID IID = GUID("{89007C88-3E5D-401B-9852-4FA88810CBD3}");
  virtual String Get_Libelle() = 0;
  virtual String Get_Libelle2() = 0;
  virtual String Get_Libelle3() = 0;
  virtual void Set_Libelle(const String& AValeur) = 0;
  virtual void Set_Libelle2(const String& AValeur) = 0;
  virtual void Set_Libelle3(const String& AValeur) = 0;
};

struct IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE : virtual IXMLNodeCollection {
  static constexpr TGUID IID = GUID("{3221402D-9E82-410E-A0D2-875320AD17DA}");
  virtual String Get_Libelle() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Get_OPTION(Integer AIndex) = 0;
  virtual void Set_Libelle(const String& AValeur) = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Ajouter() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Inserer(Integer AIndex) = 0;
};

struct IXMLORIENTATIONS_NIVEAU_ORIENTATION : virtual IXMLNodeCollection {
  static constexpr TGUID IID = GUID("{A79E4553-CBEA-43FF-9985-A7070E097897}");
  virtual String Get_Libelle() = 0;
  virtual String Get_Cycle() = 0;
  virtual String Get_Nature() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Get_SPECIALITE(Integer AIndex) = 0;
  virtual void Set_Libelle(const String& AValeur) = 0;
  virtual void Set_Cycle(const String& AValeur) = 0;
  virtual void Set_Nature(const String& AValeur) = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Ajouter() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Inserer(Integer AIndex) = 0;
};

struct IXMLORIENTATIONS_NIVEAU : virtual IXMLNodeCollection {
  static constexpr TGUID IID = GUID("{5CAF3CB6-D9E4-49F6-9541-2AE3076B75A6}");
  virtual String Get_Libelle() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Get_ORIENTATION(Integer AIndex) = 0;
  virtual void Set_Libelle(const String& AValeur) = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Ajouter() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Inserer(Integer AIndex) = 0;
};

struct IXMLORIENTATIONS : virtual IXMLNodeCollection {
  static constexpr TGUID IID = GUID("{8960F346-37B7-4C64-9671-8421316E1BBE}");
  virtual String Get_VERSION() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU> Get_NIVEAU(Integer AIndex) = 0;
  virtual void Set_VERSION(const String& AValeur) = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU> Ajouter() = 0;
  virtual TRef<IXMLORIENTATIONS_NIVEAU> Inserer(Integer AIndex) = 0;
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION
    : public TXMLNode, public virtual IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION {
  QV_INTERFACES(TXMLNode, IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION)
 public:
  using TXMLNode::TXMLNode;
  String Get_Libelle() override { return GetAttribute(u"Libelle"); }
  String Get_Libelle2() override { return GetAttribute(u"Libelle2"); }
  String Get_Libelle3() override { return GetAttribute(u"Libelle3"); }
  void Set_Libelle(const String& AValeur) override { SetAttribute(u"Libelle", AValeur); }
  void Set_Libelle2(const String& AValeur) override { SetAttribute(u"Libelle2", AValeur); }
  void Set_Libelle3(const String& AValeur) override { SetAttribute(u"Libelle3", AValeur); }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE
    : public TXMLCollectionDe<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
                              IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION,
                              TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> {
 public:
  TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud)
      : TXMLCollectionDe(std::move(ADocument), ANoeud, u"OPTION") {}
  String Get_Libelle() override { return GetAttribute(u"Libelle"); }
  TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Get_OPTION(Integer AIndex) override {
    return ItemDe<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION>(AIndex);
  }
  void Set_Libelle(const String& AValeur) override { SetAttribute(u"Libelle", AValeur); }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION
    : public TXMLCollectionDe<IXMLORIENTATIONS_NIVEAU_ORIENTATION, IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
                              TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> {
 public:
  TXMLORIENTATIONS_NIVEAU_ORIENTATION(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud)
      : TXMLCollectionDe(std::move(ADocument), ANoeud, u"SPECIALITE") {}
  String Get_Libelle() override { return GetAttribute(u"Libelle"); }
  String Get_Cycle() override { return GetAttribute(u"Cycle"); }
  String Get_Nature() override { return GetAttribute(u"Nature"); }
  TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Get_SPECIALITE(Integer AIndex) override {
    return ItemDe<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE>(AIndex);
  }
  void Set_Libelle(const String& AValeur) override { SetAttribute(u"Libelle", AValeur); }
  void Set_Cycle(const String& AValeur) override { SetAttribute(u"Cycle", AValeur); }
  void Set_Nature(const String& AValeur) override { SetAttribute(u"Nature", AValeur); }
};

class TXMLORIENTATIONS_NIVEAU
    : public TXMLCollectionDe<IXMLORIENTATIONS_NIVEAU, IXMLORIENTATIONS_NIVEAU_ORIENTATION,
                              TXMLORIENTATIONS_NIVEAU_ORIENTATION> {
 public:
  TXMLORIENTATIONS_NIVEAU(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud)
      : TXMLCollectionDe(std::move(ADocument), ANoeud, u"ORIENTATION") {}
  String Get_Libelle() override { return GetAttribute(u"Libelle"); }
  TRef<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Get_ORIENTATION(Integer AIndex) override {
    return ItemDe<IXMLORIENTATIONS_NIVEAU_ORIENTATION>(AIndex);
  }
  void Set_Libelle(const String& AValeur) override { SetAttribute(u"Libelle", AValeur); }
};

class TXMLORIENTATIONS
    : public TXMLCollectionDe<IXMLORIENTATIONS, IXMLORIENTATIONS_NIVEAU, TXMLORIENTATIONS_NIVEAU> {
 public:
  TXMLORIENTATIONS(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud)
      : TXMLCollectionDe(std::move(ADocument), ANoeud, u"NIVEAU") {}
  String Get_VERSION() override { return GetAttribute(u"VERSION"); }
  TRef<IXMLORIENTATIONS_NIVEAU> Get_NIVEAU(Integer AIndex) override { return ItemDe<IXMLORIENTATIONS_NIVEAU>(AIndex); }
  void Set_VERSION(const String& AValeur) override { SetAttribute(u"VERSION", AValeur); }
};

// The file beside the executable: its folder (up to and including the last delimiter) and
// "Orientations.xml"; empty when the system does not give the executable's path (never a name
// relative to the current folder).
String CheminFichierOrientations();

// The file's document element bound as ORIENTATIONS. Raises EExceptionXML when the file cannot
// be read or is refused (above).
TRef<IXMLORIENTATIONS> ChargerOrientations(const String& ANomFichier);

// The cycle of an orientation's Cycle: "C" short, "L" long, case ignored; any other text, the
// empty one included, undetermined.
TypeCycle ChaineVersCycle(StringView ATexte);

}  // namespace qv
