// The kinds of file this product takes as a base, and how each is recognised from its first
// bytes (the signature is the first two bytes read as a little-endian word).
//
// TListeNetFormatterClassVelTrac writes with TVltFormatterVLTMonoFichier and tries, in order:
//
//   class                                    recognised when                       strings
//   1 TVltFormatterFichierVlt                signature 0xFF00 (00 FF)              ANSI
//   2 TVltFormatterFichierVltAgrege          signature 0xFFF0 (F0 FF)              ANSI
//   3 TVltFormatterXiCompteur                signature 0xEDBD (BD ED)              UTF-8
//   4 TVltFormatterFichierVltAncien          the older version record at offset 0  ANSI
//   5 TNetXiMultiFichierSansEnteteFormatter  signature 0xFFFF, first 4 bytes 0xFF  UTF-8
//   6 TVltFormatterVelTracAncienMonoFichier  signature 0xFFFF, the older version   ANSI
//                                            record at offset 4
//   7 TVltFormatterVLTMonoFichier            signature 2896 (50 0B)                UTF-8
//
// Every class but 5 gives this product (PQV_VELTRAC) as the file's origin. Classes 3 and 5 read
// the per-table files (store/NetXiMultiFichierFormatter.h); 7 is the current single base file
// (store/NetDatabaseFormatter.h), which every new file and every full write uses.
//
// Older version record, 10 bytes: five little-endian words; words 0 to 3 are the version's four
// numbers (each taken as one byte, empty application name), word 4 the edition. It is found
// when the ten bytes can be read and word 0 <= 10, word 1 = 0, word 2 <= 99, word 3 <= 99 and
// word 4 = 0 (a teacher edition's file has word 4 not 0).
//
// Main file of a base kept one file per table (class 1; the aggregated file, class 2, begins
// the same way with its signature): the 316-byte header of store/NetXiMultiFichierFormatter.h
// (signature, file layout 1.0, the base's program version with its application name, the base
// identifier cut to 38 characters), then the parameter blocks with no marker and no size. It
// holds no datum and no command: each table has its file. The main file of the still older
// layout (class 4) has no header: it begins with the older version record, read by the
// parameter file as part of its oldest layout. An older single-file backup (class 6) is FF FF,
// two more bytes, then the older version record; only its version is read. Classes 2 and 6
// read nothing but their version: refusing them is the base's decision.
//
// Files of versions below 20 name some data as they were named then; the single base file
// translates them (TraduireNomNetDonnee, by the base's origin version).
#pragma once

#include "school/stored/core/TraductionNomsNetDonnees.h"
#include "store/FormatterDastrelAncien.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetXiMultiFichierFormatter.h"

namespace qv {

QV_RESOURCESTRING(SFichierAltere, u"Chargement impossible : le fichier est altéré !")

inline constexpr Word CSignatureFichierVlt = 0xFF00;
inline constexpr Word CSignatureFichierVltAgrege = 0xFFF0;
inline constexpr Word CSignatureXiCompteur = 0xEDBD;
inline constexpr Word CSignatureVLTMonoFichier = 2896;
inline constexpr Word CSignatureDastrelMonoFichier = 2886;

// The older version record at offset ADecalage of the formatter's stream (its position kept);
// false when it cannot be read or is not one. A teacher edition's record has word 4 not 0.
bool LireEnregistrementVersionAncienne(TBinaryFormatter* AFormatter, Int64 ADecalage, TypeVersion& AVersion,
                                       bool AEditionProfesseur = false);

// ---------------------------------------------------------------------------------------------
// Class references

// The product's classes that do not read a single base file: ANSI strings, this product.
class TClasseNetFormatterVltAnsi : public TClasseNetFormatter {
 public:
  const TEncoding* GetEncodage() const override;
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }

 protected:
  TClasseNetFormatterVltAnsi() = default;
  ~TClasseNetFormatterVltAnsi() = default;
};

class TClasseVltFormatterFichierVlt : public TClasseNetFormatterVltAnsi {
 public:
  static const TClasseVltFormatterFichierVlt& Instance();
  String NomClasse() const override { return u"TVltFormatterFichierVlt"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TClasseVltFormatterFichierVltAgrege : public TClasseNetFormatterVltAnsi {
 public:
  static const TClasseVltFormatterFichierVltAgrege& Instance();
  String NomClasse() const override { return u"TVltFormatterFichierVltAgrege"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TClasseVltFormatterFichierVltAncien : public TClasseNetFormatterVltAnsi {
 public:
  static const TClasseVltFormatterFichierVltAncien& Instance();
  String NomClasse() const override { return u"TVltFormatterFichierVltAncien"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TClasseVltFormatterVelTracAncienMonoFichier : public TClasseNetFormatterVltAnsi {
 public:
  static const TClasseVltFormatterVelTracAncienMonoFichier& Instance();
  String NomClasse() const override { return u"TVltFormatterVelTracAncienMonoFichier"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

// The per-table file with header and counter of this product.
class TClasseVltFormatterXiCompteur : public TClasseNetXiMultiFichierAvecEnteteEtCompteurFormatter {
 public:
  static const TClasseVltFormatterXiCompteur& Instance();
  String NomClasse() const override { return u"TVltFormatterXiCompteur"; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
  Word GetSignature() const override { return CSignatureXiCompteur; }
};

// The product's single base files: the name translation of its older data and its origin.
class TClasseCustomNetDataBaseFormatterVlt : public TClasseNetDatabaseFormatter {
 public:
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;

 protected:
  TClasseCustomNetDataBaseFormatterVlt() = default;
  ~TClasseCustomNetDataBaseFormatterVlt() = default;
};

class TClasseVltFormatterVLTMonoFichier : public TClasseCustomNetDataBaseFormatterVlt {
 public:
  static const TClasseVltFormatterVLTMonoFichier& Instance();
  String NomClasse() const override { return u"TVltFormatterVLTMonoFichier"; }
  Word GetSignature() const override { return CSignatureVLTMonoFichier; }
};

// The teacher edition's files: its current single base file (signature 2886) and its older file
// (signature 0xFFFF, the older version record at offset 4 with word 4 not 0).
class TClasseVltFormatterDastrelMonoFichier : public TClasseCustomNetDataBaseFormatterVlt {
 public:
  static const TClasseVltFormatterDastrelMonoFichier& Instance();
  String NomClasse() const override { return u"TVltFormatterDastrelMonoFichier"; }
  Word GetSignature() const override { return CSignatureDastrelMonoFichier; }
};

class TClasseVltFormatterDastrelAncien : public TClasseNetFormatterVltAnsi {
 public:
  static const TClasseVltFormatterDastrelAncien& Instance();
  String NomClasse() const override { return u"TVltFormatterDastrelAncien"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

// ---------------------------------------------------------------------------------------------
// Formatters

// The main file of a base kept one file per table.
class TVltFormatterFichierVlt : public TNetFormatter {
  QV_CLASSE(TVltFormatterFichierVlt)
 public:
  using TNetFormatter::TNetFormatter;
  // The 316-byte header (a short one raises EExceptionLectureStream "LireEnteteFichier %s :
  // Erreur chargement"); its identifier becomes the base's; the parameter file then reads its
  // blocks.
  void LireEntete(TRef<IErreur>& AErreur) override;
  // The header (signature, layout 1.0, the base's program version, its identifier cut to 38
  // characters), then the parameter file's blocks.
  void EcrireEntete(TRef<IErreur>& AErreur) override;
  // The version of the header's first 276 bytes.
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
  const TypeEnteteNetFichierIdentifie& Entete() const { return FEntete; }

 private:
  TypeEnteteNetFichierIdentifie FEntete;
};

// Recognised, read for its version only (its whole 316-byte header).
class TVltFormatterFichierVltAgrege : public TNetFormatter {
  QV_CLASSE(TVltFormatterFichierVltAgrege)
 public:
  using TNetFormatter::TNetFormatter;
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
};

// The main file of the still older layout: no header of its own, the parameter file reads and
// writes it from the start.
class TVltFormatterFichierVltAncien : public TNetFormatter {
  QV_CLASSE(TVltFormatterFichierVltAncien)
 public:
  using TNetFormatter::TNetFormatter;
  void LireEntete(TRef<IErreur>& AErreur) override;
  void EcrireEntete(TRef<IErreur>& AErreur) override;
  // The older version record at offset 0.
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
};

// Recognised, read for its version only (the older version record at offset 4).
class TVltFormatterVelTracAncienMonoFichier : public TNetFormatter {
  QV_CLASSE(TVltFormatterVelTracAncienMonoFichier)
 public:
  using TNetFormatter::TNetFormatter;
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
};

class TCustomNetDataBaseFormatterVlt : public TNetDatabaseFormatter {
  QV_CLASSE(TCustomNetDataBaseFormatterVlt)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) override {
    // Assigned in place: a caller's buffer keeps its room from one datum to the next.
    const char16_t* Nom = NomCourantNetDonneeVlt(ANom, AVersion);
    if (Nom) ANomTraduit = Nom;
    else ANomTraduit = ANom;
  }
};

// The data of an older teacher-edition file in their order, each with its quantity.
class TAssociationNomDonneeQuantiteDonnees {
 public:
  struct TypeAssociationNomQuantite {
    String FNom;
    Cardinal FQuantite = 0;
  };
  // Nothing for no datum.
  void AssocierNomEtValeurPourTable(TCustomNetDonnee* ANetDonnee, Cardinal ANombreArticles);
  void AssocierNomEtValeurPourTableDisparue(const String& ANomDonnee, Cardinal AQuantite);
  const String& NiemeNom(Integer AIndice) const { return FListe.at(static_cast<size_t>(AIndice)).FNom; }
  Integer GetNombreElements() const { return static_cast<Integer>(FListe.size()); }
  // The first of that name's; 0 when none.
  Cardinal QuantitePourNom(const String& ANom) const;

 private:
  std::vector<TypeAssociationNomQuantite> FListe;
};

// The older teacher-edition file: FF FF, a second mark, the 64-byte header and the parameter
// blocks ending with the 154 quantities, then each table's records one after the other in a fixed
// order, as many as its quantity (a table the base has no stored table for is not in the order; a
// vanished one is skipped by its record size: "CATEGORIESUIVI" 52, "EVENEMENT" 60, the two
// "INTERNETRELATION...INFOSDIVERSES" 12, "DUREESANCTION" 0). Every count is checked against the
// bytes left in the file before anything is read or made for it. Nothing is ever written.
class TVltFormatterDastrelAncien : public TNetFormatter, public virtual IFormatterDastrelAncien {
  QV_CLASSE(TVltFormatterDastrelAncien)
  QV_INTERFACES(TNetFormatter, IFormatterDastrelAncien)
 public:
  using TNetFormatter::TNetFormatter;

  void SetQuantitesDonnees(const TypeQuantitesDonneesDastrel& AQuantites) override;
  void GetQuantitesDonnees(TypeQuantitesDonneesDastrel& AQuantites) override { AQuantites = FQuantites; }
  Cardinal GetQuantiteDonnee(const String& ANom) override { return FAssociations.QuantitePourNom(ANom); }
  // The second mark and the header; its version checks (7.0 or lower, or above 21.0.0.15,
  // abandon the read); the header's byte 6 the version's fourth number, which becomes the base's
  // under its state bit 11. A short header: "Chargement impossible : le fichier est altéré !".
  void LireEnteteParametresAnciens(TNetBase* ABase, TypeEnteteParametresAncien& AEntete) override;

  // The two marks; then the parameter file reads its blocks (through LireEnteteParametresAnciens).
  void LireEntete(TRef<IErreur>& AErreur) override;
  bool NetDonneeSuivante() override { return FPosition < FAssociations.GetNombreElements(); }
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) override;
  bool CommandeSuivante() override { return false; }
  void EcrireEntete(TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  void EcrireNetDonnee(TCustomNetDonnee*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  void EcrireCommande(TCommandeModification*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  // The older version record's four words at offset 4.
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
  // The base whose stored tables the data order takes (by default the file's).
  void SetNetBase(TNetBase* ANetBase) { FNetBase = ANetBase; }

 private:
  TNetBase* Base() const;
  TypeQuantitesDonneesDastrel FQuantites{};
  TAssociationNomDonneeQuantiteDonnees FAssociations;
  bool FAssociationsFaites = false;
  Integer FPosition = 0;
  TNetBase* FNetBase = nullptr;
};

// The teacher edition's list: writes its current single file, tries its older file first.
class TListeNetFormatterClassDastrel : public TListeNetFormatterClass {
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerFormatters() override;
};

// The product's list of formatter classes.
class TListeNetFormatterClassVelTrac : public TListeNetFormatterClass {
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerFormatters() override;
};

}  // namespace qv
