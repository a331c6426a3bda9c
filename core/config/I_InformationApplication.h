// The application-information extension: who the running program is (kind, version, product
// and application names). Published by the application in the dictionary of extensions under
// IInformationApplication (and IInformationApplicationVT for the server); the lower layers read it.
#pragma once

#include "core/objets/Version.h"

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
  // The two folder names, product then application, under which the configuration collector
  // keeps its files; the same for every version.
  virtual String GetNomRepertoireProduit() = 0;
  virtual String GetNomRepertoireApplication() = 0;
};

struct IInformationApplicationVT : virtual IInformationApplication {
  static constexpr TGUID IID = GUID("{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}");
  virtual void TexteVersion(const TypeVersion& AVersion, bool AServeur, String& ATexte, bool AAvecVS,
                            Integer ANombre) = 0;
  virtual void TexteVersionProgramme(Integer ANombre, bool AAvecVS, String& ATexte, bool AServeur) = 0;
  virtual void TexteAnnee(const TypeVersion& AVersion, String& ATexte) = 0;
};

}  // namespace qv
