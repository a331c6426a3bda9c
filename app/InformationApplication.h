// The application information: the product's name, version, titles and version texts,
// published by the server under IInformationApplication and IInformationApplicationVT.
#pragma once

#include "core/config/I_InformationApplication.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Version.h"

namespace qv {

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  QV_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  TInformationApplication(bool ALiberationAutomatique, Integer AGenre, TypeVersion AVersion, String ANomProduit,
                          String ATitreApplication, String ANomApplication, String ATexteGenre, String ATexteAnnee,
                          String ANomRepertoireProduit, String ANomRepertoireApplication);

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
  String GetNomRepertoireProduit() override { return FNomRepertoireProduit; }
  String GetNomRepertoireApplication() override { return FNomRepertoireApplication; }

 private:
  Integer FGenre;
  TypeVersion FVersion;
  String FNomProduit, FTitreApplication, FNomApplication, FTexteGenre, FTexteAnnee;
  String FNomRepertoireProduit, FNomRepertoireApplication;
};

// The server's: "VELTRAC", kind 2, " Serveur VELTRAC", "SERVEUR", version 21.0.0.15; its
// collector folders "VELTRAC" and "Serveur".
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
