#include "school/services/communication/ImplServiceDor_GestionExportDonneesVersENT.h"

#include <functional>
#include <optional>
#include <string_view>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ReglageTexte.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Xml.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/teaching/ServiceRelationInspecteurDiscipline.interface.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGestionExportDonneesVersENT, TServiceDorvan)

QV_RESOURCESTRING(SErreurLectureReponseENT, u"Erreur Lecture Réponse ExportDonneesVersENT")
QV_RESOURCESTRING(SReponseENTTraitee, u"Réponse ExportDonneesVersENT : %d identifiant(s) CAS enregistré(s), %d ignoré(s), %d refusé(s)")

namespace {

TReglageTexte& UriEchanges() {
  static TReglageTexte LUri(CUriEchangesIdentifiantsCasParDefaut);
  return LUri;
}

// A login of the answer as the base compares and stores it: trimmed, upper-cased, ciphered.
TypeLoginCrypte LoginDeReponse(const String& AValeur) {
  TypeLoginCrypte L;
  L.SetValeur(MajusculesFr(Trim(AValeur)));
  return L;
}

// One kind of person of the answer: its container, its items, the owner of a workspace login,
// the store of a CAS identifier (the 136 hexadecimal digits of the ciphered login).
struct TypeGenreReponseENT {
  const char16_t* Conteneur;
  const char16_t* Element;
  std::function<Cardinal(const TypeLoginCrypte&)> Personne;
  std::function<void(Cardinal, const String&)> Stocker;
};

template <class TRequetes>
std::function<Cardinal(const TypeLoginCrypte&)> PersonneDeLoginENT(TBaseXiDor* ABase) {
  const TRequetes* R = ABase ? ABase->Requetes<TRequetes>() : nullptr;
  return [R](const TypeLoginCrypte& L) -> Cardinal { return R ? R->GetPersonneDeLoginENT(L) : 0; };
}

// The element children of ANoeud of that local name in the exchange's namespace, in order.
std::vector<TNoeudXml> EnfantsEchange(const TNoeudXml& ANoeud, StringView ANom, const String& AUri) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& N : ANoeud.Enfants())
    if (N.EstElement() && N.Nom() == ANom && N.EspaceDeNomsUri() == AUri) R.push_back(N);
  return R;
}

}  // namespace

String UriEchangesIdentifiantsCas() { return UriEchanges().Valeur(); }
void DefinirUriEchangesIdentifiantsCas(const String& AUri) {
  UriEchanges().Definir(AUri.empty() ? String(CUriEchangesIdentifiantsCasParDefaut) : AUri);
}

TServiceGestionExportDonneesVersENT::TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor) {
  Recenser<IServiceGestionExportDonneesVersENT>(MasqueServicesBaseScolaire());
}

void TServiceGestionExportDonneesVersENT::GererReponseRequetesENT(const TBytes& AReponse) {
  std::optional<TDocumentXml> Document;
  try {
    Document.emplace(TDocumentXml::Analyser(
        std::string_view(reinterpret_cast<const char*>(AReponse.data()), AReponse.size()), CTailleMaxReponseENT));
  } catch (const Exception& E) {
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(SErreurLectureReponseENT),
                             E.Message(), 1);
    return;
  }
  const TNoeudXml Racine = Document->Racine();

  const TListeProxiesServicesInvocables* L = ListeProxies();
  TBaseXiDor* B = BaseXiDor();
  const std::vector<TypeGenreReponseENT> Genres = {
      {u"Enseignants", u"Enseignant", PersonneDeLoginENT<TRequetesAuthentifiantProfesseur>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServiceProfesseur>(L)->ModifierLoginCAS(N, H); }},
      {u"Eleves", u"Eleve", PersonneDeLoginENT<TRequetesAuthentifiantEleve>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServiceEleve>(L)->ModifierLoginCAS(N, H); }},
      {u"Responsables", u"Responsable", PersonneDeLoginENT<TRequetesAuthentifiantResponsable>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServiceResponsable>(L)->ModifierLoginCAS(N, H); }},
      {u"MaitresStage", u"MaitreStage", PersonneDeLoginENT<TRequetesAuthentifiantMaitreDeStage>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServiceMaitreDeStage>(L)->ModifierLoginCAS(N, H); }},
      {u"InspecteursPedagogiques", u"InspecteurPedagogique", PersonneDeLoginENT<TRequetesAuthentifiantInspecteur>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServiceInspecteurPedagogique>(L)->ModifierLoginCAS(N, H); }},
      {u"Personnels", u"Personnel", PersonneDeLoginENT<TRequetesAuthentifiantPersonnel>(B),
       [L](Cardinal N, const String& H) { ServiceRecense<IServicePersonnel>(L)->ModifierLoginCAS(N, H); }},
  };
  const String Uri = UriEchangesIdentifiantsCas();
  Integer Enregistres = 0, Ignores = 0, Refuses = 0;
  for (const TypeGenreReponseENT& G : Genres) {
    const std::vector<TNoeudXml> Conteneurs = EnfantsEchange(Racine, G.Conteneur, Uri);
    if (Conteneurs.empty()) continue;
    for (const TNoeudXml& Element : EnfantsEchange(Conteneurs.front(), G.Element, Uri)) {
      if (!Element.AttributPresent(u"IdVeltrac") || !Element.AttributPresent(u"IdCas")) {
        ++Ignores;
        continue;
      }
      const Cardinal Personne = G.Personne(LoginDeReponse(Element.Attribut(u"IdVeltrac")));
      if (Personne == 0) {
        ++Ignores;
        continue;
      }
      const String Hexa = LoginDeReponse(Element.Attribut(u"IdCas")).EnHexa();
      try {
        DansTransaction(this, [&] { G.Stocker(Personne, Hexa); });
        ++Enregistres;
      } catch (const Exception&) {
        ++Refuses;
      }
    }
  }
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteInformations),
                           Texte(SReponseENTTraitee, {Enregistres, Ignores, Refuses}), String(), 1);
}

QV_SERVICE_LOCAL(TServiceGestionExportDonneesVersENT)

}  // namespace qv
