// The files of a base kept one file per table, which older bases of the product used: each file
// holds exactly one stored table, with no datum name, no section marker and no command. They are
// only read; a converted base is written as one base file.
//
// Per-table file with header and counter (R the byte size of the table's stored record,
// TCustomNetTable::TailleEnregistrementNet), little-endian:
//
//   offset  size  field
//        0     2  Signature            the class's signature word
//        2     1  VersionFichier       2
//        3     1  SousVersionFichier   0
//        4   272  VersionBase          a TypeNetVersion (store/NetDatabaseFormatter.h), empty
//                                      application name
//      276    40  IdentifiantBase      the identifier of the base the file belongs to: length
//                                      byte (at most 38), then ANSI characters, the rest zero
//      316     4  the table's identifier counter (unsigned)
//      320     R  record 0, skipped
//  320 + R  N x R  the articles, N = (file size - 320 - R) div R
//
// Per-table file without header: record 0 (R bytes, all 0xFF: its first four bytes mark the
// format), then N records of R bytes, N = (file size - R) div R.
//
// A trailing part shorter than R is not read. The records follow the format flags of the base
// (store/NetXiDor.h). A file whose identifier is not the base's is still read: the difference is
// returned as an error, not raised. The table reads its own header (TNetXiDor): the counter when
// the formatter offers INetXiMultiFichierAvecEnteteEtCompteur, then record 0 is skipped.
#pragma once

#include "core/base/ResourceString.h"
#include "store/NetDatabaseFormatter.h"

namespace qv {

QV_RESOURCESTRING(SIdentifiantBaseDifferent, u"IdentifiantBase différent dans le fichier %s")

// Offered by the formatter of a per-table file whose datum begins with the identifier counter.
struct INetXiMultiFichierAvecEnteteEtCompteur : virtual IInterface {
  static constexpr TGUID IID = GUID("{4A7AA44E-D6A8-4F30-B58B-E60766A87F50}");
};

// The 316-byte header of a per-table file, which is also the header of the main file of such a
// base: the file header of the base file (276 bytes), then the base identifier (40 bytes).
struct TypeEnteteNetFichierIdentifie {
  static constexpr Integer Taille = 316;
  static constexpr size_t LongueurIdentifiant = 38;
  TypeEnteteNetFichier Entete;
  TypeChaineCourteAnsi<39> IdentifiantBase;

  // The identifier in ANSI, cut to 38 characters.
  void SetIdentifiant(const String& AIdentifiant);
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
  // Reads the 316 bytes at the formatter's position; false when the stream holds fewer or the
  // identifier's length byte is beyond its field.
  bool Lire(TStream* AFlux);
};

// The class reference of the per-table formatters: no product of their own (a per-table file
// is read in the version of its base), UTF-8 strings.
class TClasseNetXiMultiFichierFormatter : public TClasseNetFormatter {
 public:
  String NomClasse() const override { return u"TNetXiMultiFichierFormatter"; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_NONASSIGNE; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;

 protected:
  TClasseNetXiMultiFichierFormatter() = default;
  ~TClasseNetXiMultiFichierFormatter() = default;
};

// Reads the file's one stored datum (the file object's first); writes nothing.
class TNetXiMultiFichierFormatter : public TNetFormatter {
  QV_CLASSE(TNetXiMultiFichierFormatter)
 public:
  using TNetFormatter::TNetFormatter;

  // Clears the error and the count of data read.
  void LireEntete(TRef<IErreur>& AErreur) override;
  // True the first time after LireEntete, false afterwards.
  bool NetDonneeSuivante() override;
  // The file's datum reads itself in the complete form; its deserialisation failure becomes the
  // returned error, any other exception passes.
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) override;
  // Always -4: a per-table file has no version of its own.
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;

 private:
  Integer FNombreLues = 0;
};

// The file without header: signature 0xFFFF and its first four bytes 0xFF.
class TClasseNetXiMultiFichierSansEnteteFormatter : public TClasseNetXiMultiFichierFormatter {
 public:
  static const TClasseNetXiMultiFichierSansEnteteFormatter& Instance();
  String NomClasse() const override { return u"TNetXiMultiFichierSansEnteteFormatter"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
};

// The file with the 316-byte header, recognised by the class's signature.
class TClasseNetXiMultiFichierAvecEnteteFormatter : public TClasseNetXiMultiFichierFormatter {
 public:
  String NomClasse() const override { return u"TNetXiMultiFichierAvecEnteteFormatter"; }
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
  virtual Word GetSignature() const = 0;
};

class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  QV_CLASSE(TNetXiMultiFichierAvecEnteteFormatter)
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  // Then the 316-byte header: a short one raises EExceptionLectureStream "LireEnteteFichier %s :
  // Erreur chargement"; an identifier other than the base's gives "IdentifiantBase différent
  // dans le fichier %s" (the file's full name) and reading goes on.
  void LireEntete(TRef<IErreur>& AErreur) override;
  Integer GetTailleEntete() override { return TypeEnteteNetFichierIdentifie::Taille; }
  const TypeEnteteNetFichierIdentifie& EnteteLu() const { return FEntete; }

 private:
  TypeEnteteNetFichierIdentifie FEntete;
};

// The same file, whose datum begins with the table's identifier counter.
class TClasseNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TClasseNetXiMultiFichierAvecEnteteFormatter {
 public:
  String NomClasse() const override { return u"TNetXiMultiFichierAvecEnteteEtCompteurFormatter"; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter,
                                                        public virtual INetXiMultiFichierAvecEnteteEtCompteur {
  QV_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter)
  QV_INTERFACES(TNetXiMultiFichierAvecEnteteFormatter, INetXiMultiFichierAvecEnteteEtCompteur)
 public:
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
};

}  // namespace qv
