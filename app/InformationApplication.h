// The application information: the product's name, version, titles and version texts,
// published by the server under IInformationApplication and IInformationApplicationVT.
#pragma once

#include "core/ObjetInterfacable.h"
#include "core/Version.h"

namespace qv {

struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = GUID("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual Integer GetGenre() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual String GetNomProduit() = 0;
  virtual String GetTitreApplication() = 0;
  virtual String GetNomProduitEtAnnee() = 0;
  virtual void VersionEnTexte(const TypeVersion& AVersion, Integer ANombre, String& ATexte, const String& APrefixe) = 0;
  virtual String GetNomApplication() = 0;
  virtual String GetTexteGenre() = 0;
  virtual String GetTexteAnnee() = 0;
  virtual String GetCodeEdition() = 0;
  virtual Integer GetSecondGenre() = 0;
};

struct IInformationApplicationVT : virtual IInformationApplication {
  static constexpr TGUID IID = GUID("{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}");
  virtual void TexteVersion(const TypeVersion& AVersion, bool AServeur, String& ATexte, bool AAvecVS,
                            Integer ANombre) = 0;
  virtual void TexteVersionProgramme(Integer ANombre, bool AAvecVS, String& ATexte, bool AServeur) = 0;
  virtual void TexteAnnee(const TypeVersion& AVersion, String& ATexte) = 0;
};

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  QV_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  TInformationApplication(bool ALiberationAutomatique, Integer AGenre, TypeVersion AVersion, String ANomProduit,
                          String ATitreApplication, String ANomApplication, String ATexteGenre, String ATexteAnnee);

  Integer GetGenre() override { return FGenre; }
  TypeVersion GetVersion() override { return FVersion; }
  String GetNomProduit() override { return FNomProduit; }
  String GetTitreApplication() override { return FTitreApplication; }
  String GetNomProduitEtAnnee() override { return FNomProduit + u" " + FTexteAnnee; }
  // The version's application name, " ", the prefix and " " when given, then the first
  // ANombre numbers joined by ".".
  void VersionEnTexte(const TypeVersion& AVersion, Integer ANombre, String& ATexte, const String& APrefixe) override;
  String GetNomApplication() override { return FNomApplication; }
  String GetTexteGenre() override { return FTexteGenre; }
  String GetTexteAnnee() override { return FTexteAnnee; }
  // The national edition's code: none is configured here.
  String GetCodeEdition() override { return {}; }
  Integer GetSecondGenre() override { return 3; }

 private:
  Integer FGenre;
  TypeVersion FVersion;
  String FNomProduit, FTitreApplication, FNomApplication, FTexteGenre, FTexteAnnee;
};

// The server's: "VELTRAC", kind 2, " Serveur VELTRAC", "SERVEUR", version 21.0.0.15.
class TInformationApplicationVT : public TInformationApplication, public virtual IInformationApplicationVT {
  QV_INTERFACES(TInformationApplication, IInformationApplicationVT)
 public:
  explicit TInformationApplicationVT(bool ALiberationAutomatique = true);

  void VersionEnTexte(const TypeVersion& AVersion, Integer ANombre, String& ATexte, const String& APrefixe) override;
  void TexteVersion(const TypeVersion& AVersion, bool AServeur, String& ATexte, bool AAvecVS,
                    Integer ANombre) override;
  void TexteVersionProgramme(Integer ANombre, bool AAvecVS, String& ATexte, bool AServeur) override;
  void TexteAnnee(const TypeVersion& AVersion, String& ATexte) override;
};

// The program's version.
TypeVersion VersionProgramme();

// The published application information, nil when none is.
TRef<IInformationApplication> GetInformationApplication();

}  // namespace qv
