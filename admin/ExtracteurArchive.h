// The extractors of archives described by their table of contents. An extractor is given the
// locations it knows how to restore; it opens the archive through the checked reader
// (TArchiveZipLue: names, links, counts and sizes refused before anything is written), reads
// "ContenuArchive.xml" (no DTD, no entity, no network: core/config/Xml.h), lets its subclass
// check it, then has each location plan its entries and places them all or none
// (TExtractionArchive). The hosting files' extractor and the next-year preparation's are here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "admin/EmplacementAArchiver.h"
#include "core/serial/Erreur.h"

namespace qv {

// "Le contenu du fichier est corrompu"
class TErreurExtracteurArchiveInconnu : public TErreur {
  QV_CLASSE(TErreurExtracteurArchiveInconnu)
 public:
  explicit TErreurExtracteurArchiveInconnu(bool ALiberationAutomatique = true);
};
// "Le contenu de l'archive ne correspond pas à la base courante"
class TErreurExtracteurArchiveIdent : public TErreur {
  QV_CLASSE(TErreurExtracteurArchiveIdent)
 public:
  explicit TErreurExtracteurArchiveIdent(bool ALiberationAutomatique = true);
};
// The hosting number typed when the files were generated is not this server's.
class TErreurExtracteurArchiveNumeroHebergement : public TErreur {
  QV_CLASSE(TErreurExtracteurArchiveNumeroHebergement)
 public:
  explicit TErreurExtracteurArchiveNumeroHebergement(bool ALiberationAutomatique = true);
};

class TExtracteurArchive {
 public:
  TExtracteurArchive() = default;
  virtual ~TExtracteurArchive() = default;
  TExtracteurArchive(const TExtracteurArchive&) = delete;
  TExtracteurArchive& operator=(const TExtracteurArchive&) = delete;

  void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement);
  // Reads and checks the table of contents, then, unless AAnalyserCoherenceSeulement, extracts
  // every location's entries. Raises EArchiveZipRefusee for a refused archive, EResultat for a
  // table of contents refused; nothing is written then.
  void Extraire(const String& ANomArchive, bool AAnalyserCoherenceSeulement);
  void Extraire(TStream* AStreamArchive, bool AAnalyserCoherenceSeulement);
  // On an archive the caller opened: the tags cleared, the table of contents read and checked,
  // then, unless AAnalyserCoherenceSeulement, each location tags its entries. The archive stays
  // open; the caller reads the tagged entries (AUnZipper.CreerDossier).
  void MiseTags(TQVAbUnZipper& AUnZipper, bool AAnalyserCoherenceSeulement);

  // The files placed by the last extraction ("ContenuArchive.xml" never counted).
  Integer NombreExtraits() const { return FNombreExtraits; }
  // What the last extraction placed and created (TMiseEnPlace), also before a failure of the
  // placing.
  const TMiseEnPlace& FichiersPlaces() const { return FFichiersPlaces; }
  // Called once every file was staged, before any is placed.
  std::function<void()> FAvantMiseEnPlace;
  // Files no extraction may replace (those of the base in service): an archive that would is
  // refused before anything is written.
  std::vector<String> FFichiersProteges;
  TLimitesArchiveZip FLimites;

 protected:
  virtual void VerifierDescriptif(const TNoeudXml& ARacine) = 0;
  [[noreturn]] virtual void DescriptifInvalide();
  // The table of contents of the last archive read; null root when none.
  TNoeudXml RacineDescriptif() const;
  template <class T>
  T* Emplacement() const {
    for (const auto& E : FListeEmplacements)
      if (auto* R = dynamic_cast<T*>(E.get())) return R;
    return nullptr;
  }

 private:
  void Extraire(TArchiveZipLue& AArchive, bool AAnalyserCoherenceSeulement);
  bool LireDescriptif(TArchiveZipLue& AArchive);
  // The root of the archive's table of contents, read and checked (DescriptifInvalide when none).
  TNoeudXml DescriptifVerifie(TArchiveZipLue& AArchive);
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeEmplacements;
  std::optional<TDocumentXml> FDescriptif;
  Integer FNombreExtraits = 0;
  TMiseEnPlace FFichiersPlaces;
};

// The folders a hosting archive is extracted into.
struct TRacinesExtractionHebergement {
  String Archives;
  String Base;
  String Courriers;
  String DocJoints;
  String DocJointEtablissement;
  String Photos;
  String InternetCategorie;
};

class TExtracteurArchiveHebergement : public TExtracteurArchive {
 public:
  // ABaseChargee: a base is served, of identifier AIdentificateurBaseChargee. ANumeroHebergement:
  // this server's hosting number (empty when it has none).
  TExtracteurArchiveHebergement(bool ABaseChargee, Cardinal AIdentificateurBaseChargee, const String& ANumeroHebergement,
                                const TRacinesExtractionHebergement& ARacines);
  void SetDestinationBase(const String& AValeur);
  // The Emplacement of the first Base element followed by ".vlt"; empty when none.
  String NomBaseExtraite() const;

 protected:
  void VerifierDescriptif(const TNoeudXml& ARacine) override;

 private:
  bool FBaseChargee;
  Cardinal FIdentificateurBaseChargee;
  String FNumeroHebergement;
};

class TExtracteurBasePreparationAnneeSuivante : public TExtracteurArchive {
 public:
  // The base stream of a preparation file: the first entry matching the Base element's
  // Emplacement followed by AComplementEmplacement; its stored name in ANomFichierExtrait (empty
  // when none).
  static std::string ExtraitFluxBase(const String& ANomArchive, const String& AComplementEmplacement,
                                     String& ANomFichierExtrait);
  // The users base of a preparation file: the first entry matching the Profils element's
  // Emplacement; empty when the file has none.
  static std::string ExtraitFluxProfils(const String& ANomArchive);

 protected:
  void VerifierDescriptif(const TNoeudXml& ARacine) override;
  [[noreturn]] void DescriptifInvalide() override;

 private:
  // The one stream location ANoeud, extracted from the file.
  static std::string ExtraitFlux(const String& ANomArchive, const String& ANoeud, const String& AComplementEmplacement,
                                 String& ANomFichierExtrait);
};

}  // namespace qv
