/*
 * Builds the product's names and version texts; the server's class hands fixed values to the base
 * constructor. The base formats a version from the name it carries, whereas the server's class
 * sends VersionEnTexte through TexteVersion, which changes from plain numbers to a product year at
 * version 9. TexteVersionProgramme takes the same path with the running version, so a change in
 * TexteVersion shows in both.
 */
#include "app/InformationApplication.h"

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {
constexpr char16_t CNomProduit[] = u"VELTRAC";
constexpr char16_t CTitreServeur[] = u" Serveur VELTRAC";
}  // namespace

TypeVersion VersionProgramme() { return CreerVersion({21, 0, 0, 15}, CNomProduit); }

TRef<IInformationApplication> GetInformationApplication() {
  return Supports<IInformationApplication>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
}

TInformationApplication::TInformationApplication(bool ALiberationAutomatique, Integer AGenre, TypeVersion AVersion,
                                                 String ANomProduit, String ATitreApplication, String ANomApplication,
                                                 String ATexteGenre, String ATexteAnnee, String ANomRepertoireProduit,
                                                 String ANomRepertoireApplication)
    : TObjetInterfacable(ALiberationAutomatique),
      FGenre(AGenre),
      FVersion(std::move(AVersion)),
      FNomProduit(std::move(ANomProduit)),
      FTitreApplication(std::move(ATitreApplication)),
      FNomApplication(std::move(ANomApplication)),
      FTexteGenre(std::move(ATexteGenre)),
      FTexteAnnee(std::move(ATexteAnnee)),
      FNomRepertoireProduit(std::move(ANomRepertoireProduit)),
      FNomRepertoireApplication(std::move(ANomRepertoireApplication)) {}

void TInformationApplication::VersionEnTexte(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                                             const String& APrefixe) {
  ATexte.clear();
  if (!AVersion.NomApplication.empty()) {
    ATexte = AVersion.NomApplication + u" ";
    if (!APrefixe.empty()) ATexte += APrefixe + u" ";
  }
  ATexte += VersionEnChaine(TronquerVersion(AVersion, std::min<Integer>(ANombre, static_cast<Integer>(AVersion.Numeros.size()))), u".");
}

TInformationApplicationVT::TInformationApplicationVT(bool ALiberationAutomatique)
    : TInformationApplication(ALiberationAutomatique, 2, VersionProgramme(), CNomProduit, CTitreServeur, CNomProduit,
                              u"SERVEUR", u"2011", CNomProduit, u"Serveur") {}

// The prefix is ignored here, unlike in the base method.
void TInformationApplicationVT::VersionEnTexte(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                                               const String&) {
  TexteVersion(AVersion, false, ATexte, false, ANombre);
}

void TInformationApplicationVT::TexteVersion(const TypeVersion& AVersion, bool AServeur, String& ATexte, bool AAvecVS,
                                             Integer ANombre) {
  // One number is kept even when ANombre is 0, because the next test reads Numeros[0]; AVersion
  // must therefore hold at least one.
  const TypeVersion Gardee = TronquerVersion(AVersion, ANombre < 2 ? 1 : ANombre);
  // Below 9 the year is not used: 8.5 with ANombre 2 gives "VELTRAC 8.5", whatever AServeur and
  // AAvecVS say.
  if (Gardee.Numeros[0] < 9) {
    ATexte = String(CNomProduit) + u" " + VersionEnChaine(Gardee, u".");
    return;
  }
  ATexte = AServeur ? String(CTitreServeur) : String(CNomProduit);
  if (AAvecVS) ATexte += u" VS ";
  // ANombre sets the detail: 0 stops at the title, 1 adds the year, 2 or more adds numbers after "
  // - ".
  if (ANombre >= 1) {
    String Annee;
    TexteAnnee(AVersion, Annee);
    ATexte += u" " + Annee;
  }
  if (ANombre > 1) ATexte += u" - " + VersionEnChaine(Gardee, u".", 1);
}

void TInformationApplicationVT::TexteVersionProgramme(Integer ANombre, bool AAvecVS, String& ATexte, bool AServeur) {
  TexteVersion(VersionProgramme(), AServeur, ATexte, AAvecVS, ANombre);
}

void TInformationApplicationVT::TexteAnnee(const TypeVersion& AVersion, String& ATexte) {
  const Integer Premier = AVersion.Numeros.empty() ? 0 : AVersion.Numeros[0];
  // 21 is the exception to the sum: it gives 2011, not 2019, while 9 gives 2007. A version without
  // numbers counts as 0 and gives 1998.
  ATexte = Premier == 21 ? String(u"2011") : IntToStr(Premier + 1998);
}

}  // namespace qv
