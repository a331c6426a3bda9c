#include "school/stored/life/NetTableDor_SMSEnvoye.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsLettres.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {

// The template of an older SMS (0 allowed) and its title, when it exists.
void SMSTypeAncien(TNetXiDor& ATable, Cardinal AIdent, Cardinal AIdentSMS, TRef<IErreur>& AErreur,
                   TypeSMSEnvoyeCP& AXi) {
  AXi.NumeroSMSType = ATable.IdentVersNumero<TXiSMSType>(AIdent, false, AErreur, u"IdentSMSType", AIdentSMS);
  const TXiSMSType* Modeles = ATable.TableDeBase<TXiSMSType>();
  AXi.LibelleSMSType = AXi.NumeroSMSType != 0 && Modeles ? Modeles->GetLibelle(AXi.NumeroSMSType) : String();
}

// This product's and the timetabling product's SMS of 16 to 19: the persons first, so that their
// errors come before the template's, which the copy converts.
template <class TNet>
void ConvertirSMSAvant20(TNetXiDor& ATable, const TNet& ANet, TypeSMSEnvoyeCP& AXi, bool AKRT, TRef<IErreur>& AErreur) {
  AXi._GenreDestinataire = GenreIndividuDeHuitValeurs(ANet._GenreDestinataire);
  AXi._GenreCible = GenreIndividuDeHuitValeurs(ANet._GenreCible);
  AXi.NumeroDestinataire =
      IdentIndividuHuitValeursVersNumero(ATable, ANet._GenreDestinataire, ANet.IdentDestinataire, AKRT, true, AErreur);
  AXi.NumeroCible = IdentIndividuHuitValeursVersNumero(ATable, ANet._GenreCible, ANet.IdentCible, AKRT, true, AErreur);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
}

// GenreRessource below 12: SMS_Eleve, SMS_Professeur, SMS_Responsable, SMS_Personnel,
// SMS_MaitreDeStage.
constexpr Byte SMS_Eleve = 0, SMS_Responsable = 2, SMS_Personnel = 3;

TypeGenreIndividuMessage GenreDeRessourceSMS(Byte AGenre, bool ACible) {
  static constexpr TypeGenreIndividuMessage Genres[] = {GIM_Responsable, GIM_Professeur, GIM_Responsable,
                                                         GIM_Personnel, GIM_MaitreDeStage};
  if (AGenre == SMS_Eleve && ACible) return GIM_Eleve;
  return AGenre < std::size(Genres) ? Genres[AGenre] : GIM_Professeur;
}

// This product's SMS below 12 (both layouts).
template <class TNet>
void ConvertirSMSVLTAvant12(TNetXiDor& ATable, const TNet& ANet, TypeSMSEnvoyeCP& AXi, TRef<IErreur>& AErreur) {
  const Byte Genre = ANet.GenreRessource;
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.VTSMID, AXi.VTSMID);
  AXi.DateEnvoi = ANet.DateEnvoi;
  AXi._GenreDestinataire = GenreDeRessourceSMS(Genre, false);
  if (Genre == SMS_Eleve)
    AXi.NumeroDestinataire = 0;
  else if (Genre <= 4)
    AXi.NumeroDestinataire = IdentIndividuVersNumero(ATable, AXi._GenreDestinataire, ANet.IdentRessource, true, AErreur);
  else {
    ATable.AjouterErreurDeserialisation(AErreur, Texte(SGenreDestinataireInexistant));
    AXi.NumeroDestinataire = 0;
  }
  ChampNetEnXi(ANet.Destinataire, AXi.NomDestinataire);
  ChampNetEnXi(ANet.TelDestinataire, AXi.TelDestinataire);
  AXi._GenreCible = GenreDeRessourceSMS(Genre, true);
  AXi.NumeroCible = AXi._GenreCible == GIM_Eleve
                        ? IdentIndividuVersNumero(ATable, GIM_Eleve, ANet.IdentRessource, true, AErreur)
                        : AXi.NumeroDestinataire;
  AXi.NomCible = NomPrenomIndividu(ATable, static_cast<TypeGenreIndividuMessage>(AXi._GenreCible), AXi.NumeroCible);
  if ((Genre == SMS_Responsable || Genre == SMS_Personnel) && AXi.NumeroDestinataire == 0)
    AXi.NomCible = AXi.NomDestinataire;
  AXi.NomClasseCible =
      AXi._GenreCible == GIM_Eleve ? NomClasseEleveAuJour(ATable, AXi.NumeroCible, ANet.DateEnvoi) : String();
  SMSTypeAncien(ATable, ANet.IdentSMSType, ANet.Ident, AErreur, AXi);
  AXi.ProduitEnvoyeur = PQV_VELTRAC;
  ChampNetEnXi(ANet.Texte, AXi.Texte);
  AXi.CodeStatut = ANet.CodeStatut;
  ChampNetEnXi(ANet.Erreur, AXi.Erreur);
  AXi.Cout = ANet.Cout;
  AXi.EstExtrait = true;
}

}  // namespace

QV_DEFINIR_CLASSE(TNetSMSEnvoye, TNetSMSEnvoyeCP)

void TNetSMSEnvoye::ConvertirNetEnXi(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AXi, TRef<IErreur>& AErreur,
                                     Integer AFlag) {
  // The recipient first, then the target; an unknown kind leaves 0.
  TNetSMSEnvoyeCP::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
  AXi.NumeroDestinataire = IdentIndividuCourantVersNumero(*this, ANet._GenreDestinataire, ANet.IdentDestinataire, AErreur);
  AXi.NumeroCible = IdentIndividuCourantVersNumero(*this, ANet._GenreCible, ANet.IdentCible, AErreur);
}

void TNetSMSEnvoye::ConvertirXiEnNet(const TypeSMSEnvoyeCP& AXi, TypeNetSMSEnvoyeCP& ANet, TRef<IErreur>& AErreur,
                                     Cardinal ANumero, Integer AFlag) {
  TNetSMSEnvoyeCP::ConvertirXiEnNet(AXi, ANet, AErreur, ANumero, AFlag);
  ANet.IdentDestinataire = NumeroIndividuVersIdent(*this, AXi._GenreDestinataire, AXi.NumeroDestinataire, AErreur);
  ANet.IdentCible = NumeroIndividuVersIdent(*this, AXi._GenreCible, AXi.NumeroCible, AErreur);
}

void TNetSMSEnvoyeVLTAvant20_0_0::ConvertirNetEnXi(const TypeNetSMSEnvoyeVLTAvant20_0_0& ANet, TypeSMSEnvoyeCP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSAvant20(*this, ANet, AXi, false, AErreur);
}

void TNetSMSEnvoyeKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetSMSEnvoyeKRTAvant20_0_0& ANet, TypeSMSEnvoyeCP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSAvant20(*this, ANet, AXi, true, AErreur);
  AXi.ProduitEnvoyeur = static_cast<TypeProduitMessage>(static_cast<Byte>(ANet.ProduitEnvoyeur));
}

void TNetSMSEnvoyeVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetSMSEnvoyeVLTAvant12_0_0& ANet, TypeSMSEnvoyeCP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSVLTAvant12(*this, ANet, AXi, AErreur);
}

void TNetSMSEnvoyeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetSMSEnvoyeVLTAvant11_0_0& ANet, TypeSMSEnvoyeCP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSVLTAvant12(*this, ANet, AXi, AErreur);
}

void TNetSMSEnvoyeKRTAvant16_0_0::ConvertirNetEnXi(const TypeNetSMSEnvoyeKRTAvant16_0_0& ANet, TypeSMSEnvoyeCP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.VTSMID, AXi.VTSMID);
  AXi.DateEnvoi = ANet.DateEnvoi;
  const Byte Genre = ANet.GenreDestinataire;
  AXi._GenreDestinataire = Genre;
  // Teachers, guardians and students only.
  AXi.NumeroDestinataire =
      IdentIndividuVersNumero(*this, Genre <= GIM_Eleve ? Integer{Genre} : Integer{-1}, ANet.IdentDestinataire, true, AErreur);
  AXi.NomDestinataire = Genre <= GIM_RespEntreprise
                            ? NomPrenomIndividu(*this, static_cast<TypeGenreIndividuMessage>(Genre), AXi.NumeroDestinataire)
                            : String();
  ChampNetEnXi(ANet.Telephone, AXi.TelDestinataire);
  AXi._GenreCible = AXi._GenreDestinataire;
  AXi.NumeroCible = AXi.NumeroDestinataire;
  AXi.NomCible = AXi.NomDestinataire;
  AXi.NomClasseCible.clear();
  SMSTypeAncien(*this, ANet.IdentSMSType, ANet.Ident, AErreur, AXi);
  AXi.ProduitEnvoyeur = PQV_KRT;
  ChampNetEnXi(ANet.Texte, AXi.Texte);
  AXi.CodeStatut = ANet.CodeStatut;
  ChampNetEnXi(ANet.Erreur, AXi.Erreur);
  AXi.Cout = ANet.Cout;
  AXi.EstExtrait = true;
}

TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), false);
  if (Layout == &FabriqueNetXi<TNetSMSEnvoyeCP>) Layout = &FabriqueNetXi<TNetSMSEnvoye>;
  return ANetBase->DeclarerTableNet(Layout, TXiSMSEnvoye::Classe(), Apparition(Produit), u".SMS", u"SMSENVOYE");
}

QV_INSTANCIATEUR_NET_DOR(SMSENVOYE, &TInstanciateurSMSEnvoye::Instancier)

}  // namespace qv
