"""The chasing monsters."""


def characters():
    return []
