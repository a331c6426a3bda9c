#include "school/stored/teaching/NetTableDor_CahierDeTexte.h"

#include <exception>
#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"

namespace qv {

namespace {

// The three older layouts: the course (required), the weeks (a 7-byte set below 11) and the
// publication; the title, category, text and visa wait for the article to exist.
template <class TNet>
void ConvertirCahierDeTexteAncien(TNetXiDor& T, const TNet& N, TypeCahierDeTexte& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (!std::is_same_v<decltype(TNet::Domaine), TypeDomaine>) X.Domaine = TypeDomaine(N.Domaine);
  X.CommentairePrive.clear();
}

// What an older entry held beside its record, created once the entry is article ANumero: from 12
// the visa (a date or a staff member), then the lesson content when a title, a category or a
// text is set. Each refused creation is journalled; the reading goes on.
template <class TNet>
void CreerContenuEtVisaAnciens(TNetXiDor& T, const TNet& N, Cardinal ANumero) {
  if (ANumero == 0 || N.Ident == 0) return;
  TBaseXi* const Base = T.GetBaseXi();
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Base || !Services) return;
  static constexpr const char16_t* Lieu = u"TNetCahierDeTexte.ApresLectureArticle";
  TRef<IErreur> Ignoree;  // the entry is read: an unknown category or staff member gives 0
  const Cardinal Categorie = T.IdentVersNumero<TXiCategorieCahierDeTexte>(N.IdentCategorie, false, Ignoree);
  String Titre, Contenu;
  bool AvecContenu = false;
  if constexpr (std::is_same_v<TNet, TypeNetCahierDeTexteVLTAvantDorvan>) {
    if (N.DateVisa > 0 || N.IdentPersonnel != 0) {
      try {
        TypeVisaCahierDeTexte Visa{};
        Visa.NumeroCahierDeTexte = ANumero;
        Visa.DateVisa = N.DateVisa;
        Visa.GenreIndividu = N.IdentPersonnel != 0 ? tGI_Personnel : tGI_Administratif;
        Visa.NumeroIndividu = N.IdentPersonnel != 0 ? T.IdentVersNumero<TXiPersonnel>(N.IdentPersonnel, true, Ignoree) : 0;
        Services->CreerVisaCahierDeTexte(Base, Visa);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(Lieu);
      }
    }
    Titre = N.Titre;
    Contenu = N.Contenu;
    AvecContenu = !Titre.empty() || N.IdentCategorie != 0 || !Contenu.empty();
  } else {
    Titre = TexteCourtControle(N.Titre, Ignoree);
    AvecContenu = !Titre.empty() || N.IdentCategorie != 0 || N.IdentContenu != 0;
    if (AvecContenu) {
      Contenu = LireChaineTexteVltAvant1200(T, N.IdentContenu);
      if constexpr (std::is_same_v<TNet, TypeNetCahierDeTexteVLTAvant11_0_0>) Contenu = TexteContenuVltAvant11(Contenu);
    }
  }
  if (!AvecContenu) return;
  try {
    Services->CreerContenuDeCahierDeTexte(Base, ANumero, Categorie, Titre, Contenu);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(Lieu);
  }
}

}  // namespace

String TexteContenuVltAvant11(const String& ATexte) {
  if (ATexte.empty()) return ATexte;
  return u"<html>\r\n<head></head><body>\r\n<div>" + ATexte + u"</div>\r\n</body></html>";
}

QV_CONVERSIONS_CahierDeTexte

void TNetCahierDeTexteVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  if (ANet) CreerContenuEtVisaAnciens(*this, *static_cast<const TypeNetCahierDeTexteVLTAvant11_0_0*>(ANet), ANumero);
}

void TNetCahierDeTexteVLTAvant12_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  if (ANet) CreerContenuEtVisaAnciens(*this, *static_cast<const TypeNetCahierDeTexteVLTAvant12_0_0*>(ANet), ANumero);
}

void TNetCahierDeTexteVLTAvantDorvan::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  if (ANet) CreerContenuEtVisaAnciens(*this, *static_cast<const TypeNetCahierDeTexteVLTAvantDorvan*>(ANet), ANumero);
}

QV_INSTANCIATEUR_NET_DOR(CAHIERDETEXTE, &TInstanciateurCahierDeTexte::Instancier)

}  // namespace qv
