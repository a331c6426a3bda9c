// Pictures made by the tests themselves: a bitmap of noise or of a gradient, and its bytes as a
// BMP (24 bits, rows from the bottom) or as a GIF (one frame, 256 grey levels; every pixel a
// literal code of 9 bits, a clear code every 250 pixels so that the code size never grows).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>
#include <random>
#include <string>

#include "core/systeme/ImagesPhoto.h"

namespace qv::test {

// Squares of ABloc × ABloc pixels of random colours: squares larger than a reduction's ratio
// stay noise once reduced.
inline TBitmapImage BitmapBruit(Integer ALargeur, Integer AHauteur, Integer ABloc = 1, uint32_t AGraine = 7) {
  TBitmapImage B;
  B.Dimensionner(ALargeur, AHauteur);
  std::mt19937 Alea(AGraine);
  const Integer Colonnes = (ALargeur + ABloc - 1) / ABloc;
  std::vector<Byte> Couleurs(size_t(Colonnes) * size_t((AHauteur + ABloc - 1) / ABloc) * 3);
  for (Byte& O : Couleurs) O = static_cast<Byte>(Alea());
  for (Integer Y = 0; Y < AHauteur; ++Y)
    for (Integer X = 0; X < ALargeur; ++X)
      std::memcpy(B.Pixel(X, Y), &Couleurs[(size_t(Y / ABloc) * size_t(Colonnes) + size_t(X / ABloc)) * 3], 3);
  return B;
}

inline TBitmapImage BitmapDegrade(Integer ALargeur, Integer AHauteur) {
  TBitmapImage B;
  B.Dimensionner(ALargeur, AHauteur);
  for (Integer Y = 0; Y < AHauteur; ++Y)
    for (Integer X = 0; X < ALargeur; ++X) {
      Byte* P = B.Pixel(X, Y);
      P[0] = static_cast<Byte>(X * 255 / ALargeur), P[1] = static_cast<Byte>(Y * 255 / AHauteur), P[2] = 128;
    }
  return B;
}

inline void Ajouter16(std::string& S, uint32_t V) { S += char(V & 0xFF), S += char(V >> 8 & 0xFF); }
inline void Ajouter32(std::string& S, uint32_t V) { Ajouter16(S, V & 0xFFFF), Ajouter16(S, V >> 16); }

inline std::string OctetsBmp(const TBitmapImage& B) {
  const uint32_t Ligne = (uint32_t(B.Largeur) * 3 + 3) / 4 * 4;
  std::string S = "BM";
  Ajouter32(S, 54 + Ligne * uint32_t(B.Hauteur));
  Ajouter32(S, 0);
  Ajouter32(S, 54);
  Ajouter32(S, 40);
  Ajouter32(S, uint32_t(B.Largeur));
  Ajouter32(S, uint32_t(B.Hauteur));
  Ajouter16(S, 1);
  Ajouter16(S, 24);
  for (int I = 0; I < 6; ++I) Ajouter32(S, 0);
  for (Integer Y = B.Hauteur - 1; Y >= 0; --Y) {
    std::string L;
    for (Integer X = 0; X < B.Largeur; ++X) {
      const Byte* P = B.Pixel(X, Y);
      L += char(P[2]), L += char(P[1]), L += char(P[0]);
    }
    L.resize(Ligne, '\0');
    S += L;
  }
  return S;
}

// The grey level of each pixel is its red.
inline std::string OctetsGif(const TBitmapImage& B) {
  std::string S = "GIF89a";
  Ajouter16(S, uint32_t(B.Largeur));
  Ajouter16(S, uint32_t(B.Hauteur));
  S += char(0xF7), S += char(0), S += char(0);  // global table of 256 colours
  for (int I = 0; I < 256; ++I) S += char(I), S += char(I), S += char(I);
  S += ',';
  Ajouter16(S, 0), Ajouter16(S, 0), Ajouter16(S, uint32_t(B.Largeur)), Ajouter16(S, uint32_t(B.Hauteur));
  S += char(0);
  S += char(8);  // minimum code size
  std::string Codes;
  uint32_t Accu = 0;
  int Bits = 0;
  auto Code = [&](uint32_t C) {
    Accu |= C << Bits;
    Bits += 9;
    while (Bits >= 8) Codes += char(Accu & 0xFF), Accu >>= 8, Bits -= 8;
  };
  int Compte = 0;
  for (Integer Y = 0; Y < B.Hauteur; ++Y)
    for (Integer X = 0; X < B.Largeur; ++X) {
      if (Compte++ % 250 == 0) Code(256);
      Code(B.Pixel(X, Y)[0]);
    }
  Code(257);
  if (Bits > 0) Codes += char(Accu & 0xFF);
  for (size_t I = 0; I < Codes.size(); I += 255) {
    const size_t N = std::min<size_t>(255, Codes.size() - I);
    S += char(N);
    S += Codes.substr(I, N);
  }
  S += char(0);
  S += ';';
  return S;
}

inline std::string OctetsJpeg(const TBitmapImage& B, Integer AQualite = 90) {
  const TBytes O = EncoderJpeg(B, AQualite);
  return std::string(O.begin(), O.end());
}

}  // namespace qv::test
